/*
 * Renders the calendar tab inside the home shell in two states: with the row of friends to pick
 * from, then, after a tap on 준, with that friend's calendar. Both tests fill the user's own
 * entries and the fake friend service before they build the shell, then check that the widgets
 * they rely on exist and grab the window. The second test overwrites nicknames and titles in the
 * same fake, so it needs the seeded data to be there first.
 */
#include "calendar_friends_fixture.h"
#include "screens/shell/home_shell.h"
#include "support/gui/render_file.h"
#include "support/long_texts.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const QDate kToday = test::kCalendarToday;

// The calendar tab of a user with three friends, in the home shell, light and dark, wide and
// narrow, into the build's renders folder for a person to look at:
// "calendar-tab-friends-<size>-<look>.png" (the own calendar under the picker row) and
// "calendar-tab-friend-view-<size>-<look>.png" (준's calendar in its place).
class CalendarFriendsRender : public test::CalendarFriendsTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    void seed()
    {
        store({entry(u"standup"_s, u"아침 회의"_s, kToday, std::nullopt, QTime(9, 0)),
               entry(u"lunch"_s, u"점심 약속"_s, kToday, std::nullopt, QTime(12, 30)),
               entry(u"swim"_s, u"수영"_s, kToday.addDays(2), std::nullopt, QTime(7, 0))});
        QList<Event> jun;
        const auto add = [&jun](const QString &id, const QString &title, QDate day, QTime at, int minutes,
                                EventVisibility visibility) {
            // The id set here is what a test finds the entry by later: "movie" is looked up as
            // "friend-event-movie".
            Event event = test::sharedEntry(title, QDateTime(day, at), minutes, visibility);
            event.id = id;
            jun.append(event);
        };
        add(u"gym"_s, u"헬스"_s, kToday, QTime(7, 30), 60, EventVisibility::everyone);
        add(u"busy"_s, u"비공개 약속"_s, kToday, QTime(13, 0), 120, EventVisibility::busyOnly);
        add(u"movie"_s, u"영화"_s, kToday, QTime(19, 0), 150, EventVisibility::everyone);
        // Steps of four from the 3rd give seven lessons, the last on the 27th, so each date is
        // valid in whatever month today falls.
        for (int day = 3; day <= 28; day += 4)
            add(u"class-%1"_s.arg(day), u"영어 수업"_s, QDate(kToday.year(), kToday.month(), day), QTime(18, 0), 90,
                EventVisibility::everyone);
        m_friends->events.insert(u"jun"_s, jun);
    }

    void render(const QString &name)
    {
        test::saveRender(m_window->grab().toImage(), u"calendar-tab-"_s + name + GetParam().suffix());
    }
};

TEST_P(CalendarFriendsRender, ThePickerRowAndAFriendsCalendar)
{
    seed();
    auto *shell = new HomeShell(*m_container);
    show(shell, GetParam().size, test::calendarTabLook(GetParam()));
    ASSERT_NE(m_window->findChild<QWidget *>(u"picker-sora"_s), nullptr);
    render(u"friends"_s);

    tapKey(u"picker-jun"_s);
    ASSERT_NE(m_window->findChild<QWidget *>(u"view-friend-jun"_s), nullptr);
    ASSERT_NE(m_window->findChild<QWidget *>(u"friend-event-movie"_s), nullptr);
    render(u"friend-view"_s);
}

// The same with friends of the longest nicknames and entries of the longest titles.
TEST_P(CalendarFriendsRender, TheLongestNicknamesAndTitles)
{
    namespace longTexts = test::longTexts;
    seed();
    using test::namedRelation;
    // Only the first character differs, so the three names stay distinct at the full length of the
    // long nickname. The ids are unchanged, so "picker-jun" and the events stored under "jun"
    // still match.
    m_friends->relations = {namedRelation(u"mina"_s, u"미"_s + longTexts::nickname.mid(1)),
                            namedRelation(u"jun"_s, u"준"_s + longTexts::nickname.mid(1)),
                            namedRelation(u"sora"_s, u"소"_s + longTexts::nickname.mid(1))};
    // A reference into the fake's own list, so the new titles land in the data the service holds.
    // seed() must have run, because front() and back() need a list that is not empty.
    QList<Event> &jun = m_friends->events[u"jun"_s];
    // The front is today's "gym" entry and the back is the last lesson, "class-27".
    jun.front().title = longTexts::title;
    jun.back().title = longTexts::unbrokenTitle;
    auto *shell = new HomeShell(*m_container);
    show(shell, GetParam().size, test::calendarTabLook(GetParam()));
    render(u"friends-long"_s);
    tapKey(u"picker-jun"_s);
    ASSERT_NE(m_window->findChild<QWidget *>(u"view-friend-jun"_s), nullptr);
    render(u"friend-view-long"_s);
}

INSTANTIATE_TEST_SUITE_P(Looks, CalendarFriendsRender, test::everyRenderLook());

} // namespace
} // namespace velto
