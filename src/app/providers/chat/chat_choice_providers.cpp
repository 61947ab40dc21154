#include "chat_choice_providers.h"

#include "providers/data/data_providers.h"

#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The entry a card becomes in the calendar of `userId`.
[[nodiscard]] Event entryOfCard(const QString &userId, const QString &messageId, const EventCard &card)
{
    static const QUuid cardEntries = QUuid::fromString(u"6f1c2a55-8a5e-4c41-9d1b-2b7f0c3e9a14"_s);
    return {.id = QUuid::createUuidV5(cardEntries, userId + u'/' + messageId).toString(QUuid::WithoutBraces),
            .title = card.title,
            .startAt = card.start,
            .endAt = card.end,
            .allDay = card.allDay,
            .visibility = EventVisibility::everyone};
}

} // namespace

MutedChatsNotifier::MutedChatsNotifier() : PerUserCollection(&ChatPrefs::loadMuted, &ChatPrefs::editMuted) {}

void MutedChatsNotifier::toggle(const QString &conversationId)
{
    // What the user saw decides; the store then mutes or unmutes, whatever another instance did.
    change(state().contains(conversationId) ? removing(conversationId) : adding(conversationId));
}

HiddenChatsNotifier::HiddenChatsNotifier() : PerUserCollection(&ChatPrefs::loadHidden, &ChatPrefs::editHidden) {}

void HiddenChatsNotifier::hide(const QString &conversationId, const QDateTime &at)
{
    change(setting(conversationId, at.toMSecsSinceEpoch()));
}

void HiddenChatsNotifier::loaded()
{
    container().notifier(hiddenChatsReadProvider).markRead();
}

bool HiddenChatsReadNotifier::build(state::Ref &ref)
{
    return !ref.watch(signedInUserIdProvider).has_value();
}

AddedCardsNotifier::AddedCardsNotifier() : PerUserCollection(&ChatPrefs::loadAddedCards, &ChatPrefs::editAddedCards) {}

void AddedCardsNotifier::add(const QString &messageId)
{
    change(adding(messageId));
}

QCoro::Task<bool> AddedCardsNotifier::addToCalendar(QString messageId, EventCard card)
{
    if (state().contains(messageId) || m_adding.contains(messageId))
        co_return false;
    const std::shared_ptr<EventRepository> events = container().read(eventRepositoryProvider);
    const Event entry = entryOfCard(container().read(signedInUserIdProvider).value_or(QString()), messageId, card);
    const state::AliveToken alive = this->alive();
    m_adding.insert(messageId);
    try {
        // Only as a new entry: one stored under the id already (this card added on another
        // device, perhaps edited since) stays as it is, and the card counts as added.
        co_await events->add(entry);
    } catch (...) {
        if (alive)
            m_adding.remove(messageId);
        throw;
    }
    // The window went meanwhile: the entry is saved, and its id keeps another add from doubling it.
    if (!alive)
        co_return true;
    m_adding.remove(messageId);
    add(messageId);
    co_return true;
}

const state::NotifierProvider<MutedChatsNotifier> mutedChatsProvider =
    state::notifierProvider<MutedChatsNotifier>("mutedChatsProvider");
const state::NotifierProvider<HiddenChatsNotifier> hiddenChatsProvider =
    state::notifierProvider<HiddenChatsNotifier>("hiddenChatsProvider");
const state::NotifierProvider<AddedCardsNotifier> addedCardsProvider =
    state::notifierProvider<AddedCardsNotifier>("addedCardsProvider");
const state::NotifierProvider<HiddenChatsReadNotifier> hiddenChatsReadProvider =
    state::notifierProvider<HiddenChatsReadNotifier>("hiddenChatsReadProvider");

} // namespace velto
