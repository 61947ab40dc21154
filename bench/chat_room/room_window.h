#pragma once

#include "seeded_room.h"

#include "samples.h"
#include "state/state.h"
#include "support/chat_fakes.h"
#include "support/in_memory_repositories.h"

#include <QWidget>

#include <memory>

namespace velto {
class ChatScreen;
} // namespace velto

namespace velto::bench {

// The room's page in a window of its own as the program shows it, over the stand-in chat
// service, whose streams hold the seeded room before the page opens.
class RoomWindow
{
public:
    RoomWindow(const SeededRoom &room, QSize size);
    ~RoomWindow();
    RoomWindow(const RoomWindow &) = delete;
    RoomWindow &operator=(const RoomWindow &) = delete;

    // From making the page until the newest message shows in the painted window.
    [[nodiscard]] BenchClock::duration open();
    // From the stream bringing `message` until its bubble shows in the painted window.
    [[nodiscard]] BenchClock::duration receive(const ChatMessage &message);
    // The frame in which a re-read of the reactions lands.
    [[nodiscard]] BenchClock::duration rereadReactions(const QList<MessageReaction> &reactions);

private:
    // Runs the event loop until the message's bubble stands in the list's view, then paints.
    void paintOnceShown(const QString &messageId);

    SeededRoom m_room;
    std::shared_ptr<test::FakeChatService> m_chat = std::make_shared<test::FakeChatService>();
    test::InMemoryRepositories m_memory;
    std::unique_ptr<state::Container> m_container;
    std::unique_ptr<QWidget> m_window;
    ChatScreen *m_screen = nullptr;
};

} // namespace velto::bench
