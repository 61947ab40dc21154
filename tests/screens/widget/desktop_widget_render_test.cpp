/*
 * Draws the desktop widget's card in each look and saves the pictures for the eye to judge. A test
 * makes a WidgetWorld, mostly from busyDay(), and renderCard() shows it in one look after another,
 * settles and grabs the window. Pictures that need taps before the grab call saveRenders()
 * themselves.
 */
#include "support/long_texts.h"
#include "support/test_pictures.h"
#include "widget_screen_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::WidgetWorld;

class DesktopWidgetRender : public test::WidgetScreenTest
{
protected:
    // A day of every kind of line: the memo, a birthday, an all-day entry, a done one with a memo,
    // one of a theme, and marks on other days.
    [[nodiscard]] static WidgetWorld busyDay(bool longTexts)
    {
        const EventTheme work{.id = u"work"_s, .name = u"업무"_s, .colorValue = 0xFF3F7CAC, .sortOrder = 0};
        Event allDay = todayAt(u"trip"_s, longTexts ? test::longTexts::title : u"제주 여행"_s, 0);
        allDay.allDay = true;
        // An all-day entry ends at midnight of the next day: the end is the first moment no longer
        // in it.
        allDay.endAt = QDateTime(kToday.addDays(1), QTime(0, 0));
        Event meeting = todayAt(u"meet"_s, longTexts ? test::longTexts::unbrokenTitle : u"주간 회의"_s, 9);
        meeting.themeId = work.id;
        meeting.memo = longTexts ? test::longTexts::entryMemo() : u"회의실 3층"_s;
        Event done = todayAt(u"walk"_s, u"산책"_s, 18);
        done.done = true;
        Event later = todayAt(u"later"_s, u"치과"_s, 15);
        // Start and end move together to keep the length. Four days ahead, the entry leaves
        // today's lines and marks another day in the month.
        later.startAt = later.startAt.addDays(4);
        later.endAt = later.endAt.addDays(4);
        // The second note is a week ahead, for a memo mark on a day not chosen. The birthday is
        // given as month and day and falls on kToday.
        return {.events = {allDay, meeting, done, later},
                .themes = {work},
                .notes = {DayNote{.day = kToday,
                                  .text = longTexts ? test::longTexts::dayMemo() : u"우유랑 빵 사기"_s,
                                  .updatedAt = {}},
                          DayNote{.day = kToday.addDays(7), .text = u"메모"_s, .updatedAt = {}}},
                .birthdays = {
                    {.name = longTexts ? test::longTexts::nickname : u"민지"_s, .birthday = {3, 5}, .isMine = false}}};
    }

    void renderCard(const QString &name, const WidgetWorld &world)
    {
        test::saveRenders(name, [&](const test::RenderLook &look) {
            // The look has to be set before showCard(), which builds the card with it. The
            // callback runs anew for each look, with a newly shown card.
            m_look = look.theme();
            showCard(world, false, look.size);
            settle();
            return m_window->grab().toImage();
        });
    }
};

TEST_F(DesktopWidgetRender, LightAndDark)
{
    renderCard(u"desktop-widget"_s, busyDay(false));
}

TEST_F(DesktopWidgetRender, LongestTexts)
{
    renderCard(u"desktop-widget-long"_s, busyDay(true));
}

TEST_F(DesktopWidgetRender, SeeThroughOverAPhoto)
{
    QTemporaryDir folder;
    // A name of the form the settings page writes: no other is read from the photo folder.
    const QString picture = u"wphoto_desktop_1700000000000000.jpg"_s;
    test::writeTestFile(folder.filePath(picture), test::encoded(test::quarters({640, 480}), "JPEG"));
    WidgetWorld world = busyDay(false);
    world.photoFolder = folder.path();
    // The background holds the bare file name; the folder comes from `photoFolder`, and both must
    // lead to the file written above.
    world.background = CalendarBackground{}.copyWith({.fileName = picture});
    // 0.4 is under the 0.5 at which the card turns see-through.
    world.settings = kDefaultWidgetSettings.copyWith({.opacity = 0.4});
    renderCard(u"desktop-widget-photo"_s, world);
    // Looks at the card left from the last look, to make sure a photo was really put in and the
    // pictures do not just show a plain card.
    EXPECT_NE(m_window->findChild<QWidget *>(u"desktop-widget-photo"_s), nullptr);
}

TEST_F(DesktopWidgetRender, PinnedWithTheOpacityBarOpen)
{
    test::saveRenders(u"desktop-widget-pinned"_s, [&](const test::RenderLook &look) {
        m_look = look.theme();
        showCard(busyDay(false), false, look.size);
        // The bar is opened before pinning, since a pinned card answers presses on its pin and
        // nowhere else.
        tap(u"widget-opacity-toggle"_s);
        tap(u"widget-pin"_s);
        settle();
        return m_window->grab().toImage();
    });
}

} // namespace
} // namespace velto
