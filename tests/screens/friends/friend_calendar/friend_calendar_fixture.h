#pragma once

#include "models/friend.h"
#include "providers/friends/friend_providers.h"
#include "screens/calendar/month/month_calendar_view.h"
#include "screens/calendar/month/narrow_day_cell.h"
#include "screens/friends/friend_calendar/friend_calendar_body.h"
#include "screens/friends/friend_calendar/friend_calendar_screen.h"
#include "support/fake_friend_service.h"
#include "support/fixed_now.h"
#include "support/gui/screen_fixture.h"
#include "widgets/page_top_bar.h"
#include "widgets/text_view.h"

#include <memory>

namespace velto::test {

// Today of every friend calendar test: Saturday 7 March 2026, 10:00.
inline const QDateTime kFriendCalendarNow(QDate(2026, 3, 7), QTime(10, 0));

// A blank page of the program's window on which a friend's calendar is opened over a state graph
// whose friend service the test gives.
class FriendCalendarTest : public ScreenTest
{
protected:
    // Opens the friend's calendar page over a graph whose friend service is `service`, in a new
    // window of that size.
    FriendCalendarScreen *open(const Friendship &friendship, std::shared_ptr<FriendService> service,
                               QSize size = kNarrowWindow)
    {
        makeContainer({state::overrideValue(friendServiceProvider, std::move(service))});
        showPage(size);
        (void)openFriendCalendar(m_page, *m_container, friendship);
        settle();
        const QList<FriendCalendarScreen *> screens = m_navigator->findChildren<FriendCalendarScreen *>();
        return screens.isEmpty() ? nullptr : screens.last();
    }

    // Taps the day's cell in the month on screen.
    void tapDay(const FriendCalendarBody *body, const QDate &day)
    {
        m_pointer.tap(findByKey(
            body->view(), QStringLiteral("narrow-cell-%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day())));
        settle();
    }

    void tapKey(const QWidget *root, const QString &key)
    {
        m_pointer.tap(findByKey(root, key));
        settle();
    }

    FixedNow m_now{kFriendCalendarNow};
};

// Every text shown under the root, in layout order, as a person reads the screen.
[[nodiscard]] inline QStringList shownTexts(const QWidget *root)
{
    QStringList texts;
    for (const TextView *view : root->findChildren<TextView *>()) {
        if (view->isVisibleTo(root))
            texts.append(view->text());
    }
    return texts;
}

} // namespace velto::test
