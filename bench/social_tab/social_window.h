#pragma once

#include "samples.h"
#include "state/state.h"
#include "support/chat_fakes.h"
#include "support/fake_friend_service.h"

#include <QWidget>

#include <memory>

namespace velto::bench {

// The social tab in a window of its own as the program shows it, over stand-in chat and friend
// services holding `rooms` rooms (a third of them groups) and `plans` open plans.
class SocialWindow
{
public:
    SocialWindow(int rooms, int plans, QSize size);
    ~SocialWindow();
    SocialWindow(const SocialWindow &) = delete;
    SocialWindow &operator=(const SocialWindow &) = delete;

    // From making the tab until its newest room and its first plan are painted.
    [[nodiscard]] BenchClock::duration open();
    // From a new message in the oldest room until that room is painted at the top.
    [[nodiscard]] BenchClock::duration receive(int message);

private:
    // Runs the event loop until `done` holds, then paints; the run fails when `what` never shows.
    void paintOnce(const QString &what, const std::function<bool()> &done);

    std::shared_ptr<test::FakeChatService> m_chat = std::make_shared<test::FakeChatService>();
    std::shared_ptr<test::FakeFriendService> m_friends = std::make_shared<test::FakeFriendService>();
    std::unique_ptr<state::Container> m_container;
    std::unique_ptr<QWidget> m_window;
};

} // namespace velto::bench
