#pragma once

#include "models/friend.h"
#include "providers/friends/friend_providers.h"
#include "screens/calendar/month/month_calendar_view.h"
#include "screens/calendar/month/narrow_day_cell.h"
#include "screens/friends/friend_calendar/friend_calendar_body.h"
#include "screens/friends/friend_calendar/friend_calendar_screen.h"
#include "state/state.h"
#include "support/fake_friend_service.h"
#include "support/fixed_now.h"
#include "support/gui/pointer.h"
#include "support/gui/reduced_motion.h"
#include "support/settle.h"
#include "support/virtual_scheduler.h"
#include "theme/app_theme.h"
#include "theme/theme_scope.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/page.h"
#include "widgets/page_top_bar.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace velto::test {

// Today of every friend calendar test: Saturday 7 March 2026, 10:00.
inline const QDateTime kFriendCalendarNow(QDate(2026, 3, 7), QTime(10, 0));

// A window with a navigator over a blank page, on which a friend's calendar is opened over a
// state graph whose friend service the test gives. Motion is reduced and timers run on virtual
// time.
class FriendCalendarTest : public ::testing::Test
{
protected:
    FriendCalendarTest() : m_window(std::make_unique<QWidget>()), m_home(new Page), m_navigator(new Navigator(m_home))
    {
        auto *box = new QVBoxLayout(m_window.get());
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_navigator);
        useTheme(AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
        m_window->resize(400, 800);
        m_window->show();
    }

    ~FriendCalendarTest() override
    {
        m_window.reset();
        settleEvents();
        m_container.reset();
    }

    // Opens the friend's calendar page over a graph whose friend service is `service`.
    FriendCalendarScreen *open(const Friendship &friendship, std::shared_ptr<FriendService> service)
    {
        m_container = std::make_unique<state::Container>(
            std::vector<state::Override>{state::overrideValue(friendServiceProvider, std::move(service))}, m_scheduler);
        (void)openFriendCalendar(m_home, *m_container, friendship);
        settle();
        const QList<FriendCalendarScreen *> screens = m_navigator->findChildren<FriendCalendarScreen *>();
        return screens.isEmpty() ? nullptr : screens.last();
    }

    void settle() { test::settle(*m_scheduler); }

    void useTheme(const AppTheme &theme)
    {
        setTheme(m_window.get(), theme);
        settleEvents();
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
    ReducedMotion m_reducedMotion;
    Pointer m_pointer;
    std::shared_ptr<VirtualScheduler> m_scheduler = std::make_shared<VirtualScheduler>();
    std::unique_ptr<state::Container> m_container;
    std::unique_ptr<QWidget> m_window;
    Page *m_home;
    Navigator *m_navigator;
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
