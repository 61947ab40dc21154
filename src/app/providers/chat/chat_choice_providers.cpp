#include "chat_choice_providers.h"

namespace velto {

MutedChatsNotifier::MutedChatsNotifier() : PerUserCollection(&ChatPrefs::loadMuted, &ChatPrefs::saveMuted) {}

void MutedChatsNotifier::toggle(const QString &conversationId)
{
    OrderedSet<QString> next = state();
    if (next.contains(conversationId))
        next.remove(conversationId);
    else
        next.insert(conversationId);
    change(std::move(next));
}

HiddenChatsNotifier::HiddenChatsNotifier() : PerUserCollection(&ChatPrefs::loadHidden, &ChatPrefs::saveHidden) {}

void HiddenChatsNotifier::hide(const QString &conversationId, const QDateTime &at)
{
    OrderedMap<QString, qint64> next = state();
    next.insert(conversationId, at.toMSecsSinceEpoch());
    change(std::move(next));
}

AddedCardsNotifier::AddedCardsNotifier() : PerUserCollection(&ChatPrefs::loadAddedCards, &ChatPrefs::saveAddedCards) {}

void AddedCardsNotifier::add(const QString &messageId)
{
    OrderedSet<QString> next = state();
    next.insert(messageId);
    change(std::move(next));
}

const state::NotifierProvider<MutedChatsNotifier> mutedChatsProvider =
    state::notifierProvider<MutedChatsNotifier>("mutedChatsProvider");
const state::NotifierProvider<HiddenChatsNotifier> hiddenChatsProvider =
    state::notifierProvider<HiddenChatsNotifier>("hiddenChatsProvider");
const state::NotifierProvider<AddedCardsNotifier> addedCardsProvider =
    state::notifierProvider<AddedCardsNotifier>("addedCardsProvider");

} // namespace velto
