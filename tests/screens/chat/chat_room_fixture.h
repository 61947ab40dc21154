/*
 * Opens a chat room in a window over in-memory fakes, so a test can script what the room's
 * services answer and then act on its widgets. A test fills the fakes, calls open() with one of
 * the two requests, and then feeds messages through deliver(). The fakes outlive each opening, so
 * answers set beforehand are there when the room first asks and carry over to a second open().
 * Both requests use the conversation id "room", the key under which deliver() adds its lists.
 */
#pragma once

#include "providers/account/account_providers.h"
#include "providers/chat/chat_prefs_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/safety_providers.h"
#include "providers/data/data_providers.h"
#include "screens/chat/chat_screen.h"
#include "screens/chat/open_chat_room.h"
#include "support/chat_fakes.h"
#include "support/fixed_now.h"
#include "support/gui/screen_fixture.h"
#include "support/in_memory_repositories.h"
#include "support/temp_app_data.h"
#include "support/test_values.h"
#include "widgets/frame/page.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QString>

#include <memory>

namespace velto::test {

// A room of the user "me" over a chat service, a safety service and a calendar whose answers the
// test sets, on 7 March 2026 at 12:30.
class ChatRoomTest : public ScreenTest
{
protected:
    [[nodiscard]] static ChatRoomRequest oneToOne()
    {
        return {.conversationId = QStringLiteral("room"),
                .otherUserId = QStringLiteral("ben"),
                .title = QStringLiteral("벤")};
    }
    [[nodiscard]] static ChatRoomRequest group()
    {
        return {.conversationId = QStringLiteral("room"), .title = QStringLiteral("산책 모임"), .isGroup = true};
    }

    // The room, opened over a page as the program opens it; a room opened again replaces the one
    // before, widgets first.
    ChatScreen *open(const ChatRoomRequest &room, QSize size = {1280, 720}, const AppTheme &theme = lightTheme())
    {
        // The old widgets were built on the container that makeContainer replaces next, so they
        // have to go before it does. This also ends the ChatScreen that m_screen pointed to, until
        // the new one is looked up below.
        m_window.reset();
        // The repository pointer shares ownership of memory.store but points at memory.events, so
        // dropping it never deletes the fixture's member.
        makeContainer({state::overrideValue(chatServiceProvider, std::shared_ptr<ChatService>(chat)),
                       state::overrideValue(safetyServiceProvider, std::shared_ptr<SafetyService>(safety)),
                       state::overrideValue(chatPrefsProvider, std::shared_ptr<ChatPrefs>(prefs)),
                       state::overrideValue(signedInUserIdProvider, std::optional<QString>(QStringLiteral("me"))),
                       state::overrideValue(eventRepositoryProvider,
                                            std::shared_ptr<EventRepository>(memory.store, &memory.events))});
        Page *below = show(new Page, size, theme);
        // Each opening gets a flag of its own: if an earlier room finishes closing late, it sets
        // the flag it was given and closed() still speaks of the newest room.
        m_closed = std::make_shared<bool>(false);
        (void)noteClosing(openChatRoom(below, container(), room), m_closed);
        settle();
        m_screen = m_window->findChild<ChatScreen *>();
        return m_screen;
    }

    // Whether the room was left.
    [[nodiscard]] bool closed() const { return *m_closed; }

    // The room's messages as its stream delivers them.
    void deliver(const QList<ChatMessage> &messages)
    {
        chat->messages[QStringLiteral("room")].add(messages);
        settle();
    }

    // A right click on the keyed widget: the desktop's long press.
    void rightClick(const QString &key)
    {
        QWidget *widget = find(key);
        // The assertion leaves only this helper, so a test that needs the menu still has to check
        // for it.
        ASSERT_NE(widget, nullptr) << key.toStdString();
        const QPoint centre = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
        QApplication::sendEvent(widget, &event);
        settle();
    }

    [[nodiscard]] static ChatMessage text(const QString &id, const QString &sender, const QDateTime &at,
                                          const QString &body = QStringLiteral("안녕"))
    {
        return ChatMessage{.id = id, .senderId = sender, .body = body, .createdAt = at};
    }

    std::shared_ptr<FakeChatService> chat = std::make_shared<FakeChatService>();
    std::shared_ptr<FakeSafetyService> safety = std::make_shared<FakeSafetyService>();
    std::shared_ptr<FakeChatPrefs> prefs = std::make_shared<FakeChatPrefs>();
    InMemoryRepositories memory;
    FixedNow m_now{at(2026, 3, 7, 12, 30)};
    TempAppData m_data;
    ChatScreen *m_screen = nullptr;
    std::shared_ptr<bool> m_closed = std::make_shared<bool>(false);

private:
    // Both parameters are taken by value and so live in the coroutine's frame, which keeps the
    // flag valid while the room is open even after open() has returned. Should the opening throw,
    // the flag stays false.
    [[nodiscard]] static QCoro::Task<> noteClosing(QCoro::Task<> opening, std::shared_ptr<bool> closed)
    {
        co_await std::move(opening);
        *closed = true;
    }
};

} // namespace velto::test
