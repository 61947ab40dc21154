/*
 * Checks how a day's events are grouped for picking, how the sheet opens, changes day, closes and
 * glides to a new theme, and what reaches the chat service after a pick. The grouping test calls
 * pickGroups() on plain lists. The others run on a fixture that puts fixed events, themes and a
 * fake chat service into the container, so a tap in the sheet can be followed to the fake's record
 * of sent cards. A sheet is left to settle after opening before it is tapped or read.
 */
#include "data/sync_exception.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/data/data_providers.h"
#include "screens/calendar/month/month_calendar_view.h"
#include "screens/chat/input/event_pick_sheet.h"
#include "screens/chat/input/pick_event_tile.h"
#include "screens/chat/input/pick_groups.h"
#include "screens/chat/input/room_attachments.h"
#include "support/chat_fakes.h"
#include "support/fixed_now.h"
#include "support/gui/animation_clock.h"
#include "support/gui/screen_fixture.h"
#include "theme/theme_scope.h"
#include "widgets/frame/page.h"
#include "widgets/frame/state_scope.h"
#include "widgets/text_view.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A Wednesday, which the sheet's title is compared with below.
const QDate kToday(2025, 3, 12);

// Makes an event on kToday in whole hours. With allDay set both hours are ignored:
// eventOn(u"e2"_s, 0, 0, u"deleted"_s, true) runs from 00:00 to 23:59.
Event eventOn(const QString &id, int startHour, int endHour, std::optional<QString> theme, bool allDay = false)
{
    Event event;
    event.id = id;
    event.title = u"일정 "_s + id;
    event.startAt = QDateTime(kToday, QTime(allDay ? 0 : startHour, 0));
    event.endAt = QDateTime(kToday, allDay ? QTime(23, 59) : QTime(endHour, 0));
    event.allDay = allDay;
    event.themeId = std::move(theme);
    return event;
}

// Listed with work before meet, the order the groups must follow. No theme here has the id
// "deleted", so an event carrying that id points at nothing.
const QList<EventTheme> kThemes{{u"work"_s, u"일"_s, 0xFF3366CC, 0}, {u"meet"_s, u"약속"_s, 0xFFE57373, 1}};

TEST(PickGroups, FollowTheThemeOrderPutAllDayFirstAndGatherTheRestUnderNoTheme)
{
    // Out of order on purpose: late (15:00) stands before early (9:00), the all-day event after
    // both, and gone (11:00) before plain (8:00). A grouping that kept the input order would fail
    // the checks below.
    const QList<Event> events{eventOn(u"late"_s, 15, 16, u"meet"_s),      eventOn(u"early"_s, 9, 10, u"meet"_s),
                              eventOn(u"whole"_s, 0, 0, u"meet"_s, true), eventOn(u"gone"_s, 11, 12, u"deleted"_s),
                              eventOn(u"plain"_s, 8, 9, std::nullopt),    eventOn(u"work"_s, 13, 14, u"work"_s)};
    const QList<PickGroup> groups = pickGroups(events, kThemes, kToday);
    // An ASSERT, since the lines below index into the list and must not run on a shorter one.
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].theme->id, u"work"_s);
    EXPECT_EQ(groups[1].theme->id, u"meet"_s);
    ASSERT_EQ(groups[1].events.size(), 3);
    EXPECT_EQ(groups[1].events[0].id, u"whole"_s);
    EXPECT_EQ(groups[1].events[1].id, u"early"_s);
    EXPECT_EQ(groups[1].events[2].id, u"late"_s);
    EXPECT_FALSE(groups[2].theme.has_value());
    EXPECT_EQ(groups[2].events[0].id, u"plain"_s);
    EXPECT_EQ(groups[2].events[1].id, u"gone"_s) << "a deleted theme counts as none";
    // A day without events gives no groups at all, not three empty ones.
    EXPECT_TRUE(pickGroups(events, kThemes, kToday.addDays(1)).isEmpty());
}

// Opens a page in a window whose container holds two events, two themes and the fake chat service,
// which the tests keep a hand on through m_chat.
class EventPickSheetTest : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        // The chat service override returns m_chat itself, so the sending code and the test share
        // one fake: a failure set on it is met by the next send, and sent cards can be read back
        // from it.
        makeContainer({
            state::overrideValue(eventsProvider, state::AsyncValue<QList<Event>>::data(m_events)),
            state::overrideValue(themesProvider, state::AsyncValue<QList<EventTheme>>::data(kThemes)),
            state::overrideWith(chatServiceProvider,
                                [this](state::Ref &) -> std::shared_ptr<ChatService> { return m_chat; }),
        });
        show(m_page, {400, 800});
        setStateScope(m_window.get(), container());
    }

    // The text of the view with this key, or an empty string when there is none, so that a missing
    // view fails a comparison instead of crashing the test.
    [[nodiscard]] QString textOf(const QString &key) const
    {
        const auto *view = find<TextView>(key);
        return view == nullptr ? QString() : view->text();
    }

    test::FixedNow m_now{QDateTime(kToday, QTime(10, 0))};
    // One event under a theme that exists and one under a theme that does not, so the sheet shows
    // the meet group and the group without a theme, but no work group.
    QList<Event> m_events{eventOn(u"e1"_s, 9, 10, u"meet"_s), eventOn(u"e2"_s, 0, 0, u"deleted"_s, true)};
    std::shared_ptr<test::FakeChatService> m_chat = std::make_shared<test::FakeChatService>();
    std::shared_ptr<RoomSendIds> m_ids = std::make_shared<RoomSendIds>();
    Page *m_page = new Page;
};

TEST_F(EventPickSheetTest, OpensOnTodayEachTimeWithTheDaysGroupsAndTapsPickAnEvent)
{
    {
        // Lives in a block of its own, so the first sheet's result is gone before the sheet is
        // opened a second time.
        const test::Awaited<Event> picked(showEventPickSheet(m_page));
        settle();
        EXPECT_EQ(textOf(u"pick-day-title"_s), u"3월 12일 수요일"_s);
        EXPECT_TRUE(has(u"pick-group-meet"_s));
        EXPECT_TRUE(has(u"pick-group-none"_s));
        EXPECT_FALSE(has(u"pick-group-work"_s));
        EXPECT_FALSE(has(u"pick-event-empty"_s));
        auto *calendar = find<MonthCalendarView>(u"pick-calendar"_s);
        ASSERT_NE(calendar, nullptr);
        // Emits the calendar's signal directly instead of looking for a day's cell. The day is 15
        // March, which has no events.
        Q_EMIT calendar->daySelected(kToday.addDays(3), kToday.addDays(3));
        settle();
        EXPECT_TRUE(has(u"pick-event-empty"_s));
        EXPECT_EQ(textOf(u"pick-event-empty"_s), u"이 날은 보낼 일정이 없어요"_s);
        EXPECT_LE(calendar->height(), calendar->sizeHint().height()) << "the free height stays below the calendar";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        // Closing with Escape still ends the task, but with an empty optional: the caller is
        // answered either way.
        ASSERT_TRUE(picked.hasEnded());
        EXPECT_FALSE(picked.value().has_value());
    }
    const test::Awaited<Event> again(showEventPickSheet(m_page));
    settle();
    EXPECT_EQ(textOf(u"pick-day-title"_s), u"3월 12일 수요일"_s) << "not the day picked before";
    // e1 is listed again only because the sheet is back on today; the day chosen in the first
    // sheet has no events.
    tap(u"pick-event-e1"_s);
    ASSERT_TRUE(again.hasEnded());
    ASSERT_TRUE(again.value().has_value());
    EXPECT_EQ(again.value()->id, u"e1"_s);
}

TEST_F(EventPickSheetTest, ATilesColourGlidesToANewLookOverTwoHundredMilliseconds)
{
    using namespace std::chrono_literals;
    // From here the test moves the animation time itself, so the halfway colour does not depend on
    // how fast the machine draws.
    test::AnimationClock clock;
    const test::Awaited<Event> picked(showEventPickSheet(m_page));
    settle();
    // Turned off only after the sheet has settled, so that the theme change below is what glides.
    setReducedMotion(false);
    auto *tile = find<PickEventTile>(u"pick-event-e1"_s);
    ASSERT_NE(tile, nullptr);
    // Drawn where nothing of the tile's content covers its fill.
    const auto drawn = [tile] { return tile->grab().toImage().pixelColor(tile->width() / 2, 3); };
    const QColor light = drawn();
    EXPECT_EQ(light, tile->shownFill()) << "shown at once when the sheet opens";

    setTheme(m_window.get(), darkTheme());
    // Half the glide, then the other half and 16 ms more to be past its end: for 200 ms that is
    // 100 and then 116, 216 in all.
    clock.advance(PickEventTile::glide / 2);
    const QColor halfway = drawn();
    clock.advance(PickEventTile::glide / 2 + 16ms);
    const QColor dark = drawn();
    ASSERT_NE(light, dark);
    // Strictly between, in either direction: 120 lies between 200 and 40, but 200 itself does not,
    // so a colour that has not moved yet or has already arrived fails.
    const auto between = [](int from, int at, int to) { return std::min(from, to) < at && at < std::max(from, to); };
    // Either measure is enough, as two fills may differ in one and hardly in the other.
    EXPECT_TRUE(between(light.red(), halfway.red(), dark.red()) ||
                between(light.lightness(), halfway.lightness(), dark.lightness()))
        << "halfway " << halfway.name().toStdString() << " between " << light.name().toStdString() << " and "
        << dark.name().toStdString();
    EXPECT_EQ(dark, tile->shownFill());
}

// Sends both events one after the other and reads the cards in the order they were sent. The tasks
// are dropped, as the fake's record tells what came of them.
TEST_F(EventPickSheetTest, ThePickedEventGoesAsACardInItsThemesColourAndWithoutOneForADeletedTheme)
{
    (void)sendPickedEvent(m_page, container(), u"room-1"_s, m_ids);
    settle();
    tap(u"pick-event-e1"_s);
    (void)sendPickedEvent(m_page, container(), u"room-1"_s, m_ids);
    settle();
    tap(u"pick-event-e2"_s);
    ASSERT_EQ(m_chat->sentCards.size(), 2);
    EXPECT_EQ(m_chat->sentCards[0].first, u"room-1"_s);
    EXPECT_EQ(m_chat->sentCards[0].second.title, u"일정 e1"_s);
    // The colour of meet in kThemes. The second card comes from an event whose theme id is not in
    // that list, so its colour is left empty.
    EXPECT_EQ(m_chat->sentCards[0].second.color, std::optional<qint64>(0xFFE57373));
    EXPECT_TRUE(m_chat->sentCards[1].second.allDay);
    EXPECT_EQ(m_chat->sentCards[1].second.color, std::nullopt);
}

TEST_F(EventPickSheetTest, AFailedSendIsToldInTheRoomsBarAndAClosedSheetSendsNothing)
{
    // Set before the pick, so the send that follows the tap is the one that fails; its text is
    // then expected in the bar's message.
    m_chat->sendFailure = std::make_exception_ptr(SyncException(u"이 대화방에는 메시지를 보낼 수 없어요"_s));
    (void)sendPickedEvent(m_page, container(), u"room-1"_s, m_ids);
    settle();
    tap(u"pick-event-e1"_s);
    settle();
    EXPECT_EQ(messageText(), u"이 대화방에는 메시지를 보낼 수 없어요"_s);

    (void)sendNewPoll(m_page, container(), u"room-1"_s, m_ids);
    settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    // Leaving the sheet for a new poll with Escape must not reach the service.
    EXPECT_TRUE(m_chat->createdPolls.isEmpty());
}

} // namespace
} // namespace velto
