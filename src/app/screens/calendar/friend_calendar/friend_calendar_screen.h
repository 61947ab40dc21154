#pragma once

#include "models/friend.h"
#include "widgets/frame/open_route.h"
#include "widgets/frame/page.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class FriendCalendarBody;

// A friend's calendar as a page of its own: the friend's dot and "<nickname> 님의 달력" in the top
// bar over the friend's month and day.
class FriendCalendarScreen : public Page
{
    Q_OBJECT

public:
    FriendCalendarScreen(state::Container &container, const Friendship &friendship, QWidget *parent = nullptr);

    [[nodiscard]] FriendCalendarBody *calendar() const { return m_body; }

private:
    FriendCalendarBody *m_body;
};

// Pushes the friend's calendar onto the navigator the context is shown in; ends when the user goes
// back from it.
[[nodiscard]] QCoro::Task<std::optional<NoResult>>
openFriendCalendar(const QWidget *context, state::Container &container, const Friendship &friendship);

} // namespace velto
