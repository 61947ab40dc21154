/*
 * Runs the room writes of the chat service and marks the cached lists as outdated afterwards. Each
 * write reads the current service once from the container and ends quietly when there is none.
 * Leaving, adding members and renaming share refreshingRooms, which invalidates the room list only
 * after the write succeeded. The container is held by reference across the awaits, so it must
 * outlive every task started here.
 */
#include "room_writes.h"

#include "chat_state_providers.h"
#include "data/sync_exception.h"
#include "state/state.h"

namespace velto {

// Every argument of an awaited call below is a local moved in: GCC 12 destroys temporaries of a
// co_await expression twice.

QCoro::Task<> refreshingRooms(state::Container &container, QCoro::Task<> write)
{
    // A throw leaves here and skips the invalidation, so a failed write causes no new read of the
    // list.
    co_await std::move(write);
    container.invalidate(conversationsProvider);
}

QCoro::Task<> markRoomRead(state::Container &container, QString conversationId)
{
    // The local pointer keeps the service alive during the await, even if the user signs out
    // meanwhile.
    const std::shared_ptr<ChatService> chat = container.read(chatServiceProvider);
    if (!chat)
        co_return;
    try {
        co_await chat->markRead(std::move(conversationId));
    } catch (const std::exception &) {
        // Sent again with the next visit; the list keeps the room unread until then.
        co_return;
    }
    container.invalidate(conversationsProvider);
}

QCoro::Task<std::optional<QString>> openDirectRoom(state::Container &container, QString otherUserId)
{
    const std::shared_ptr<ChatService> chat = container.read(chatServiceProvider);
    if (!chat)
        co_return std::nullopt;
    QString room = co_await chat->openDm(std::move(otherUserId));
    // An empty answer thus means only that there was no service; a failed call arrives as an
    // exception.
    co_return std::optional<QString>(std::move(room));
}

QCoro::Task<std::optional<QString>> createGroupRoom(state::Container &container, QStringList memberIds,
                                                    std::optional<QString> name)
{
    const std::shared_ptr<ChatService> chat = container.read(chatServiceProvider);
    if (!chat)
        co_return std::nullopt;
    QString room = co_await chat->createGroup(std::move(memberIds), std::move(name));
    co_return std::optional<QString>(std::move(room));
}

QCoro::Task<> leaveGroupRoom(state::Container &container, QString conversationId)
{
    // The pointer declared in the condition lives until the awaited statement ends, so the service
    // outlasts its own write. The write task is created first and handed over to be awaited.
    if (const std::shared_ptr<ChatService> chat = container.read(chatServiceProvider))
        co_await refreshingRooms(container, chat->leaveGroup(std::move(conversationId)));
}

QCoro::Task<> addGroupRoomMembers(state::Container &container, QString conversationId, QStringList memberIds)
{
    if (const std::shared_ptr<ChatService> chat = container.read(chatServiceProvider))
        co_await refreshingRooms(container, chat->addGroupMembers(std::move(conversationId), std::move(memberIds)));
}

QCoro::Task<> renameGroupRoom(state::Container &container, QString conversationId, std::optional<QString> name)
{
    if (const std::shared_ptr<ChatService> chat = container.read(chatServiceProvider))
        co_await refreshingRooms(container, chat->renameGroup(std::move(conversationId), std::move(name)));
}

QString roomWriteFailureText()
{
    // The exception is built only for its text and is not thrown.
    return SyncException::networkFailure().message();
}

void readRoomsAgain(state::Container &container)
{
    container.invalidate(conversationsProvider);
    container.invalidate(upcomingPlansProvider);
}

QCoro::Task<> fetchRoomsAgain(state::Container &container)
{
    // Must come before the future is asked for, or the wait could be answered by the list already
    // held.
    readRoomsAgain(container);
    // Only the room list is awaited; the upcoming plans may still be loading when this ends.
    try {
        (void)co_await container.future(conversationsProvider);
    } catch (const std::exception &) {
        // Not a message: the list keeps what it showed, and another pull asks again.
    }
}

} // namespace velto
