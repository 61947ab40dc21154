/*
 * Fills a fake friend service with events for one friend and photographs the calendar page once
 * for each look that saveRenders passes in. The service and the friendship are set up once and
 * shared by all looks, while the page is opened again for each. Every callback follows the same
 * order: choose the look, open the page, wait for anything that loads late, then grab the window.
 */
#include "friend_calendar_fixture.h"
#include "support/friend_records.h"
#include "support/gui/render_look.h"
#include "support/long_texts.h"
#include "widgets/photo/calendar_backdrop.h"
#include "widgets/photo/calendar_photo_layer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The friend calendar with a seeded month, light and dark, wide and narrow, into the build's
// renders folder for a person to look at: "friend-calendar[-long]-<size>-<look>.png".
namespace velto {
namespace {

using FriendCalendarRender = test::FriendCalendarTest;

// Keeps every entry in March 2026, the month of the fixture's today, the 7th.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

TEST_F(FriendCalendarRender, ASeededMonthWithTodaysEntries)
{
    auto service = std::make_shared<test::FakeFriendService>();
    Event standup = test::sharedEntry(u"아침 회의"_s, at(7, 9), 60, EventVisibility::everyone);
    // Having a start time of its own, two minutes after the planned 9:00, sets this entry apart
    // from the finished one below and from the untouched ones.
    standup.startedAt = at(7, 9, 2);
    Event gym = test::sharedEntry(u"헬스"_s, at(7, 7), 60, EventVisibility::everyone);
    gym.done = true;
    // Filed under the same id as the friendship below. The film at 22:00 lasts 180 minutes and so
    // ends at 01:00 on the 8th, and the trip of 4320 minutes runs from 8:00 on the 12th to 8:00 on
    // the 15th, touching four days.
    service->events.insert(u"ben"_s,
                           {
                               gym,
                               standup,
                               test::sharedEntry(u"병원"_s, at(7, 14), 90, EventVisibility::busyOnly),
                               test::sharedEntry(u"영화"_s, at(7, 22), 180, EventVisibility::everyone),
                               test::sharedEntry(u"점심 약속"_s, at(3, 12), 60, EventVisibility::everyone),
                               test::sharedEntry(u"출장"_s, at(12, 8), 3 * 24 * 60, EventVisibility::everyone),
                               test::sharedEntry(u"스터디"_s, at(19, 19), 120, EventVisibility::busyOnly),
                               test::sharedEntry(u"생일 파티"_s, at(27, 18), 180, EventVisibility::everyone),
                           });
    Friendship ben = test::relation(u"ben"_s);
    ben.nickname = u"벤"_s;

    test::saveRenders(u"friend-calendar"_s, [&](const test::RenderLook &look) {
        // Set before open(), which builds the window that takes on this look.
        m_look = look.theme();
        // ASSERT_NE would not compile here, as it returns nothing from a function that has to
        // return an image.
        EXPECT_NE(open(ben, service, look.size), nullptr);
        return m_window->grab().toImage();
    });
}

TEST_F(FriendCalendarRender, OverTheViewersBackgroundPicture)
{
    auto service = std::make_shared<test::FakeFriendService>();
    service->events.insert(u"ben"_s, {test::sharedEntry(u"아침 회의"_s, at(7, 9), 60, EventVisibility::everyone),
                                      test::sharedEntry(u"출장"_s, at(12, 8), 3 * 24 * 60, EventVisibility::everyone)});
    Friendship ben = test::relation(u"ben"_s);
    ben.nickname = u"벤"_s;
    // Owns the temporary folder with the picture and deletes it when it goes, so it has to outlive
    // all the renders and stays outside the callback.
    const test::ViewerBackground background;

    test::saveRenders(u"friend-calendar-background"_s, [&](const test::RenderLook &look) {
        m_look = look.theme();
        FriendCalendarScreen *screen = open(ben, service, look.size, background.overrides());
        EXPECT_NE(screen, nullptr);
        // A failed expectation does not stop the callback, so a missing screen has to be stepped
        // around here.
        const CalendarPhotoLayer *layer = screen == nullptr ? nullptr : screen->calendar()->backdrop()->layer();
        // The picture loads after the page has opened. Grabbing before it is there would save a
        // calendar without its background.
        EXPECT_TRUE(layer != nullptr && settleUntil([layer] { return !layer->picture().isNull(); }));
        return m_window->grab().toImage();
    });
}

TEST_F(FriendCalendarRender, TheLongestTexts)
{
    namespace longTexts = test::longTexts;
    auto service = std::make_shared<test::FakeFriendService>();
    Event meeting = test::sharedEntry(longTexts::title, at(7, 9), 60, EventVisibility::everyone);
    meeting.memo = longTexts::entryMemo();
    meeting.startedAt = at(7, 9, 2);
    Event address = test::sharedEntry(longTexts::unbrokenTitle, at(7, 13), 60, EventVisibility::everyone);
    // The same text serves as title and memo, so both places have to cope with it.
    address.memo = longTexts::unbrokenTitle;
    service->events.insert(u"ben"_s, {meeting, address});
    Friendship ben = test::relation(u"ben"_s);
    // The nickname is part of the page's title, which puts the top bar to the test as well.
    ben.nickname = longTexts::nickname;

    test::saveRenders(u"friend-calendar-long"_s, [&](const test::RenderLook &look) {
        m_look = look.theme();
        EXPECT_NE(open(ben, service, look.size), nullptr);
        return m_window->grab().toImage();
    });
}

} // namespace
} // namespace velto
