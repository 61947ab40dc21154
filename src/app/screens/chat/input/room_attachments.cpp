/*
 * Two coroutines follow the same path: show a sheet, stop if nothing was picked or there is no
 * chat service, send under an id taken from the room's RoomSendIds, and mark that id's content as
 * sent. The ids are held by shared pointer, so they outlive the awaits in between. An event is
 * first turned into a card, for which the themes are awaited.
 */
#include "room_attachments.h"

#include "event_pick_sheet.h"
#include "models/chat_payloads.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/room_writes.h"
#include "providers/data/data_providers.h"
#include "screens/chat/polls/poll_sheet.h"

#include <algorithm>

namespace velto {

namespace {

// The card of an event: its theme's colour as stored, whatever the look.
EventCard cardOf(const Event &event, const QList<EventTheme> &themes)
{
    // The colour stays empty when the event has no theme or its theme is not in the list; the card
    // is sent all the same.
    std::optional<qint64> color;
    if (event.themeId) {
        const auto theme = std::ranges::find(themes, *event.themeId, &EventTheme::id);
        if (theme != themes.end())
            color = theme->colorValue;
    }
    return {.title = event.title, .start = event.startAt, .end = event.endAt, .allDay = event.allDay, .color = color};
}

} // namespace

ScreenAction sendPickedEvent(QWidget *room, state::Container &container, QString roomId,
                             std::shared_ptr<RoomSendIds> ids)
{
    const std::optional<Event> picked = co_await showEventPickSheet(room);
    // Read once the sheet has ended, so it is the service in place at sending time, not at opening
    // time.
    const std::shared_ptr<ChatService> service = container.read(chatServiceProvider);
    if (!picked || !service)
        co_return;
    const QList<EventTheme> themes = co_await container.future(themesProvider);
    const EventCard card = cardOf(*picked, themes);
    // Named before the await: GCC 12 mishandles temporaries inside one.
    QCoro::Task<> send =
        refreshingRooms(container, service->sendEventCard(std::move(roomId), card, ids->cards.idFor(card)));
    co_await std::move(send);
    // Reached only if the awaited send did not throw, so a failed card is never marked as sent.
    ids->cards.sent(card);
}

ScreenAction sendNewPoll(QWidget *room, state::Container &container, QString roomId, std::shared_ptr<RoomSendIds> ids)
{
    const std::optional<PollDraft> draft = co_await showPollSheet(room);
    const std::shared_ptr<ChatService> service = container.read(chatServiceProvider);
    if (!draft || !service)
        co_return;
    QCoro::Task<> send =
        refreshingRooms(container, service->createPoll(std::move(roomId), *draft, ids->polls.idFor(*draft)));
    // The draft is passed to idFor before this await and to sent after it, unchanged, so both
    // calls refer to the same content.
    co_await std::move(send);
    ids->polls.sent(*draft);
}

} // namespace velto
