#pragma once

#include "models/calendar_background.h"
#include "models/friend.h"
#include "providers/friends/friend_providers.h"
#include "providers/look/calendar_background_providers.h"
#include "providers/photos/photo_providers.h"
#include "screens/calendar/friend_calendar/friend_calendar_body.h"
#include "screens/calendar/friend_calendar/friend_calendar_screen.h"
#include "screens/calendar/month/month_calendar_view.h"
#include "screens/calendar/month/narrow_day_cell.h"
#include "support/fake_friend_service.h"
#include "support/fixed_now.h"
#include "support/gui/screen_fixture.h"
#include "widgets/page_top_bar.h"
#include "widgets/text_view.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

namespace velto::test {

// Today of every friend calendar test: Saturday 7 March 2026, 10:00.
inline const QDateTime kFriendCalendarNow(QDate(2026, 3, 7), QTime(10, 0));

// The viewer's own calendar background: a picture from green to blue in a photo folder of its own.
class ViewerBackground
{
public:
    ViewerBackground()
    {
        QImage picture(QSize(600, 400), QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient fade(0, 0, 600, 400);
        fade.setColorAt(0, QColor(0x2e, 0x7d, 0x5b));
        fade.setColorAt(1, QColor(0x1d, 0x3f, 0x8c));
        painter.fillRect(picture.rect(), fade);
        painter.end();
        picture.save(QDir(m_folder.path()).filePath(fileName), "JPEG");
    }

    [[nodiscard]] std::vector<state::Override> overrides() const
    {
        return {state::overrideValue(activeCalendarBackgroundProvider,
                                     std::optional(CalendarBackground{.fileName = fileName, .dim = 0.2})),
                state::overrideValue(photoDirProvider, state::AsyncValue<QString>::data(m_folder.path()))};
    }

    inline static const QString fileName = QStringLiteral("cal_bg_1.jpg");

private:
    QTemporaryDir m_folder;
};

// A blank page of the program's window on which a friend's calendar is opened over a state graph
// whose friend service the test gives.
class FriendCalendarTest : public ScreenTest
{
protected:
    // Opens the friend's calendar page over a graph whose friend service is `service`, and whose
    // other providers the test may give, in a new window of that size.
    FriendCalendarScreen *open(const Friendship &friendship, std::shared_ptr<FriendService> service,
                               QSize size = kNarrowWindow, std::vector<state::Override> overrides = {})
    {
        overrides.push_back(state::overrideValue(friendServiceProvider, std::move(service)));
        makeContainer(std::move(overrides));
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
