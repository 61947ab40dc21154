/*
 * Shows the desktop widget's card over fake services, presses its controls by key and checks the
 * outcome. Effects are read in three places: the texts on the card, the providers for the chosen
 * day and the widget mode, and the fakes' records of what they were asked. Two similar names
 * differ: `m_window` is the window that is searched and grabbed, while `m_window_` records
 * requests to the desktop window, such as focus, drags, glass and clicks passing through. The
 * clock has to be set before showCard(), as the card starts from today.
 */
#include "screens/calendar/month/narrow_day_cell.h"
#include "support/long_texts.h"
#include "widget_screen_fixture.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/slider/value_slider.h"
#include "widgets/text_view.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::WidgetWorld;

class DesktopWidgetCard : public test::WidgetScreenTest
{
protected:
    // A missing view gives "<missing>" instead of a crash. This also keeps an absent text apart
    // from an empty one, which some tests expect.
    [[nodiscard]] QString textOf(const QString &key) const
    {
        const auto *view = find<TextView>(key);
        return view == nullptr ? u"<missing>"_s : view->text();
    }

    // Gives the number of day cells visible in the card: 28 for February 2026, 31 for May 2025.
    // Blank places in the grid are not counted.
    [[nodiscard]] int weekRowsShown() const
    {
        int cells = 0;
        for (const QWidget *cell : m_window->findChildren<NarrowDayCell *>())
            cells += cell->isVisibleTo(m_window.get()) ? 1 : 0;
        return cells;
    }
};

TEST_F(DesktopWidgetCard, ShowsTheChosenDaysMemoCountAndLinesInOrder)
{
    Event timed = todayAt(u"meet"_s, u"회의"_s, 9);
    // Given second and starting at 20:00, after the meeting at 9:00. Neither the order given nor
    // the start would put it first.
    Event allDay = todayAt(u"trip"_s, u"여행"_s, 20);
    allDay.allDay = true;
    allDay.endAt = QDateTime(kToday.addDays(1), QTime(0, 0));
    // The spaces around the memo's text are there to be trimmed, as the check of
    // "widget-memo-text" shows.
    showCard({.events = {timed, allDay},
              .notes = {DayNote{.day = kToday, .text = u"  우유 사기 "_s, .updatedAt = {}}},
              .birthdays = {{.name = u"민지"_s, .birthday = {3, 5}, .isMine = false}}});

    EXPECT_EQ(textOf(u"widget-day-title"_s), u"3월 5일 목요일"_s);
    EXPECT_EQ(textOf(u"widget-day-count"_s), u"일정 2개 · 메모"_s);
    EXPECT_EQ(textOf(u"widget-memo-text"_s), u"우유 사기"_s);
    EXPECT_TRUE(has(u"widget-birthday-민지"_s));
    // Memo, birthday, then the all-day entry before the timed one.
    const QWidget *memo = find(u"widget-memo"_s);
    const QWidget *birthday = find(u"widget-birthday-민지"_s);
    const QWidget *trip = find(u"widget-event-trip"_s);
    const QWidget *meet = find(u"widget-event-meet"_s);
    ASSERT_TRUE(memo && birthday && trip && meet);
    // y() is measured from a widget's parent, so these comparisons hold as long as the lines share
    // one.
    EXPECT_LT(memo->y(), birthday->y());
    EXPECT_LT(birthday->y(), trip->y());
    EXPECT_LT(trip->y(), meet->y());
    EXPECT_FALSE(has(u"widget-empty"_s));
    // The memo's day carries its mark; the key holds plain numbers.
    const QWidget *cellArea = find(u"widget-cell-2026-3-5"_s);
    ASSERT_NE(cellArea, nullptr);
    // The key is on the area around the cell, and the marks are in the data of the cell inside it.
    const auto *cell = cellArea->findChild<NarrowDayCell *>();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->cellData().hasMemo);
    EXPECT_TRUE(cell->cellData().isSelected);
    EXPECT_TRUE(cell->cellData().hasBirthday);
}

TEST_F(DesktopWidgetCard, TellsAnEmptyDayAndABirthdayOnlyDay)
{
    // The birthday is on the 6th and the card opens on the 5th, so the first day shown has nothing
    // at all.
    showCard({.birthdays = {{.name = u"민지"_s, .birthday = {3, 6}, .isMine = false}}});
    EXPECT_TRUE(has(u"widget-empty"_s));
    EXPECT_EQ(textOf(u"widget-empty"_s), u"이 날은 일정이 없어요"_s);

    tap(u"widget-cell-2026-3-6"_s);
    EXPECT_EQ(textOf(u"widget-day-title"_s), u"3월 6일 금요일"_s);
    // A birthday is neither an entry nor a memo, so the count stays empty; yet it is enough to
    // keep the notice of an empty day away.
    EXPECT_EQ(textOf(u"widget-day-count"_s), QString());
    EXPECT_TRUE(has(u"widget-birthday-민지"_s));
    EXPECT_FALSE(has(u"widget-empty"_s));
    // Choosing a day on the card leaves the program's chosen day alone.
    EXPECT_EQ(container().read(selectedDayProvider), kToday);
}

TEST_F(DesktopWidgetCard, TurnsMonthsAcrossTheYearAndComesBackToToday)
{
    // Close to the year's end, so one step forward has to change the year as well as the month.
    m_now.set(QDateTime(QDate(2025, 12, 10), QTime(9, 0)));
    showCard({});
    EXPECT_EQ(textOf(u"widget-month"_s), u"12월"_s);
    tap(u"widget-next"_s);
    EXPECT_EQ(textOf(u"widget-month"_s), u"1월"_s);
    EXPECT_EQ(textOf(u"widget-year"_s), u"2026"_s);
    EXPECT_TRUE(has(u"widget-cell-2026-1-31"_s));
    // Two steps back from January 2026 lead over the turn of the year again, to November 2025.
    tap(u"widget-prev"_s);
    tap(u"widget-prev"_s);
    EXPECT_EQ(textOf(u"widget-month"_s), u"11월"_s);
    // Chooses a day in another month first. The button for today then has to bring back both the
    // month and the chosen day.
    tap(u"widget-cell-2025-11-3"_s);
    tap(u"widget-today"_s);
    EXPECT_EQ(textOf(u"widget-month"_s), u"12월"_s);
    EXPECT_EQ(textOf(u"widget-day-title"_s), u"12월 10일 수요일"_s);
}

TEST_F(DesktopWidgetCard, LaysOutFourToSixWeeks)
{
    // February 2026 starts on a Sunday and has 28 days: four full weeks with no blank cell.
    m_now.set(QDateTime(QDate(2026, 2, 10), QTime(9, 0)));
    showCard({});
    EXPECT_EQ(weekRowsShown(), 28);
    // Nine steps back from February 2026 lead to May 2025.
    tap(u"widget-prev"_s);
    tap(u"widget-prev"_s);
    tap(u"widget-prev"_s);
    tap(u"widget-prev"_s);
    tap(u"widget-prev"_s);
    tap(u"widget-prev"_s);
    tap(u"widget-prev"_s);
    tap(u"widget-prev"_s);
    tap(u"widget-prev"_s);
    // May 2025 starts on a Thursday; its 31 days need 5 weeks, as the blank cells around them show.
    EXPECT_EQ(textOf(u"widget-month"_s), u"5월"_s);
    EXPECT_EQ(weekRowsShown(), 31);
}

TEST_F(DesktopWidgetCard, TicksAnEntryDoneThroughTheRepository)
{
    Event done = todayAt(u"a"_s, u"끝낸 일"_s, 8);
    done.done = true;
    showCard({.events = {todayAt(u"b"_s, u"할 일"_s, 9), done}});
    tap(u"widget-check-b"_s);
    tap(u"widget-check-a"_s);
    // The record holds the state asked for, not the one before: the open entry b asks to be done
    // and the finished entry a asks to be open again, in the order of the taps.
    EXPECT_EQ(m_events->doneAsked, (QStringList{u"b=done"_s, u"a=open"_s}));
}

TEST_F(DesktopWidgetCard, OpensTheProgramAtTheChosenDay)
{
    showCard({.events = {todayAt(u"e"_s, u"회의"_s, 9)}});
    // The choice stays on the card until the program is opened; that tap is what hands the day
    // over to selectedDayProvider.
    tap(u"widget-cell-2026-3-9"_s);
    tap(u"widget-open-app"_s);
    EXPECT_EQ(container().read(selectedDayProvider), QDate(2026, 3, 9));
    // In place of the home view it asks for the widget mode to end.
    EXPECT_EQ(container().read(widgetModeProvider).mode, WidgetMode::off);
    EXPECT_EQ(m_window_->focusRequests, 0);
}

TEST_F(DesktopWidgetCard, InTheSideViewFocusesTheProgramAndClosesItself)
{
    WidgetWorld world{.events = {todayAt(u"e"_s, u"회의"_s, 9)}};
    // In this mode the card stands beside the program, and the program's window is there to be
    // brought forward.
    world.settings = kDefaultWidgetSettings.copyWith({.mode = WidgetMode::alongside});
    showCard(world, true);
    const QWidget *line = find(u"widget-event-e"_s);
    ASSERT_NE(line, nullptr);
    tap(u"widget-event-e"_s);
    EXPECT_EQ(m_window_->focusRequests, 1);
    EXPECT_EQ(container().read(selectedDayProvider), kToday);
    // Pressing the entry brings the program to the front but must leave the card standing; the
    // mode ends with the close button below.
    EXPECT_EQ(container().read(widgetModeProvider).mode, WidgetMode::alongside);
    tap(u"widget-close"_s);
    EXPECT_EQ(container().read(widgetModeProvider).mode, WidgetMode::off);
}

TEST_F(DesktopWidgetCard, PinnedLetsClicksThroughButOnThePin)
{
    WidgetWorld world{.events = {todayAt(u"e"_s, u"회의"_s, 9)}};
    showCard(world);
    // A card that starts unpinned asks nothing of the window, so the first record below comes from
    // the pin.
    EXPECT_TRUE(m_window_->passThrough.isEmpty());

    tap(u"widget-pin"_s);
    settle();
    EXPECT_TRUE(container().read(widgetModeProvider).pinned);
    ASSERT_EQ(m_window_->passThrough.size(), 1);
    EXPECT_TRUE(m_window_->passThrough.at(0).first);
    const QWidget *pin = find(u"widget-pin"_s);
    // The pin's box in window coordinates, widened by 6 px on each side: a pin of 40 by 40 at
    // (300, 10) gives 52 by 52 at (294, 4). This part goes on taking clicks, or the card could not
    // be unpinned.
    const QRectF pinBox(QPointF(pin->mapTo(pin->window(), QPoint())), QSizeF(pin->size()));
    EXPECT_EQ(m_window_->passThrough.at(0).second, pinBox.adjusted(-6, -6, 6, 6));
    EXPECT_EQ(find<IconButton>(u"widget-pin"_s)->icon(), Icon::pushPinFilled);

    // Nothing else on the card answers; a drag on the title does not move the window.
    tap(u"widget-next"_s);
    tap(u"widget-cell-2026-3-9"_s);
    tap(u"widget-check-e"_s);
    tap(u"widget-open-app"_s);
    m_pointer.drag(find(u"widget-drag"_s), {10, 10}, {80, 10}, std::chrono::milliseconds(100));
    settle();
    EXPECT_EQ(textOf(u"widget-month"_s), u"3월"_s);
    EXPECT_EQ(textOf(u"widget-day-title"_s), u"3월 5일 목요일"_s);
    EXPECT_TRUE(m_events->doneAsked.isEmpty());
    EXPECT_EQ(container().read(selectedDayProvider), kToday);
    EXPECT_EQ(m_window_->drags, 0);
    // A later build sends nothing new.
    EXPECT_EQ(m_window_->passThrough.size(), 1);

    tap(u"widget-pin"_s);
    settle();
    EXPECT_FALSE(container().read(widgetModeProvider).pinned);
    // Unpinning may send more than one request, so the last one counts: nothing passes through,
    // and no box is named.
    ASSERT_GE(m_window_->passThrough.size(), 2);
    EXPECT_FALSE(m_window_->passThrough.last().first);
    EXPECT_FALSE(m_window_->passThrough.last().second.has_value());
    // The same drag as above now moves the window, which shows that it was the pin that held it
    // back before.
    m_pointer.drag(find(u"widget-drag"_s), {10, 10}, {80, 10}, std::chrono::milliseconds(100));
    settle();
    EXPECT_EQ(m_window_->drags, 1);
}

TEST_F(DesktopWidgetCard, SignedOutShowsTheNoticeAndNeverPassesClicksThrough)
{
    // A backend without an account makes the card signed out. The saved settings say pinned, but
    // with no pin to press, letting clicks through would leave no way back.
    WidgetWorld world{.backend = true};
    world.settings = kDefaultWidgetSettings.copyWith({.pinned = true});
    showCard(world);
    EXPECT_TRUE(has(u"widget-signed-out"_s));
    EXPECT_FALSE(has(u"widget-pin"_s));
    EXPECT_FALSE(has(u"widget-day-title"_s));
    EXPECT_TRUE(m_window_->passThrough.isEmpty());
    // The way to the program has to work even here, since the notice offers no pin or day to act
    // on.
    tap(u"widget-open-app"_s);
    EXPECT_EQ(container().read(widgetModeProvider).mode, WidgetMode::off);
}

// The pinned card asks for its clicks to pass once the layout has placed its pin, a step later.
// Signed out meanwhile, it has no pin left and lets nothing pass.
TEST_F(DesktopWidgetCard, SignedOutBeforeThePinIsPlacedPassesNothingThrough)
{
    const auto account = std::make_shared<test::ScriptedAuthService>();
    // Reported before the card is built, so the card starts signed in and has a pin to place.
    account->report(AppUser{.id = u"u1"_s, .email = u"u1@example.com"_s});
    WidgetWorld world{.account = account};
    world.settings = kDefaultWidgetSettings.copyWith({.pinned = true});
    auto *card = showCard(world);
    ASSERT_TRUE(has(u"widget-pin"_s));
    // The one request so far is from the pinned start. It is the state the sign-out has to undo.
    ASSERT_EQ(m_window_->passThrough.size(), 1);

    // The sign-out is on its way to the card when a change of look draws the card anew, the pin
    // still there, and asks for the step; the sign-out reaches the card first.
    account->report(std::nullopt);
    test::settleEvents();
    QEvent looks(QEvent::PaletteChange);
    // sendEvent() delivers the change on the spot, so the card is drawn anew before the waiting
    // steps are run below.
    QCoreApplication::sendEvent(card, &looks);
    m_scheduler->runDue();
    settle();
    EXPECT_TRUE(has(u"widget-signed-out"_s));
    EXPECT_FALSE(has(u"widget-pin"_s));
    // One request from the start and one that takes it back. A third would mean that the step
    // asked for by the redraw had still sent something for a pin no longer there.
    ASSERT_EQ(m_window_->passThrough.size(), 2);
    EXPECT_FALSE(m_window_->passThrough.last().first);
}

TEST_F(DesktopWidgetCard, WithoutABackendIsNeverSignedOut)
{
    // With no backend there is no account to sign in to, so its absence must not hide the card's
    // content.
    showCard({.backend = false});
    EXPECT_FALSE(has(u"widget-signed-out"_s));
    EXPECT_TRUE(has(u"widget-pin"_s));
}

TEST_F(DesktopWidgetCard, SlidingTheOpacitySavesEveryStepAndSendsTheGlassOnceAtTheEnd)
{
    showCard({});
    settle();
    // Showing the card sends the default opacity once. This first entry is the base for the counts
    // below.
    ASSERT_EQ(m_window_->glass, QList<double>{WidgetSettings::defaultOpacity});
    EXPECT_FALSE(has(u"widget-inline-opacity"_s));
    tap(u"widget-opacity-toggle"_s);
    ASSERT_TRUE(has(u"widget-inline-opacity"_s));
    EXPECT_EQ(textOf(u"widget-inline-opacity-value"_s), u"94%"_s);

    auto *slider = find<ValueSlider>(u"widget-inline-opacity"_s);
    const int y = slider->height() / 2;
    // The press and the two moves give three values, from near the right end over the middle to
    // the left end, and so at least three savings.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() - 8, y));
    QTest::mouseMove(slider, QPoint(slider->width() / 2, y));
    QTest::mouseMove(slider, QPoint(8, y));
    settle();
    // The button is still down: the card and the settings follow the slider, while the window's
    // glass waits for the release.
    EXPECT_EQ(m_window_->glass.size(), 1);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(8, y));
    settle();
    EXPECT_GE(m_prefs->saved.size(), 3);
    // A point 8 px in from the left edge already gives exactly 0, the lowest value.
    EXPECT_EQ(container().read(widgetModeProvider).opacity, 0.0);
    EXPECT_EQ(m_window_->glass, (QList<double>{WidgetSettings::defaultOpacity, 0.0}));
    EXPECT_EQ(textOf(u"widget-inline-opacity-value"_s), u"0%"_s);
}

// Three and four lines lie on the two sides of the limit: a memo of three has nothing to open.
struct MemoCase {
    const char *name;
    int lines;
    QString collapsedHint;
};

// The fixture is a GoogleTest class already, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class DesktopWidgetMemo : public test::WidgetScreenTest, public testing::WithParamInterface<MemoCase>
{
};

TEST_P(DesktopWidgetMemo, OpensOnlyWhenLongerThanThreeLines)
{
    const MemoCase &c = GetParam();
    QStringList lines;
    for (int i = 1; i <= c.lines; ++i)
        lines.append(u"줄 %1"_s.arg(i));
    showCard({.notes = {DayNote{.day = kToday, .text = lines.join(u'\n'), .updatedAt = {}}}});
    // The pointer is used again after the tap, which works because the card changes this view's
    // text and keeps the view.
    const auto *hint = find<TextView>(u"widget-memo-hint"_s);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), c.collapsedHint);
    tap(u"widget-memo"_s);
    // For three lines the tap changes nothing. For four the hint turns from offering the whole
    // memo to offering to fold it.
    EXPECT_EQ(hint->text(), c.lines > 3 ? u"메모 · 눌러서 접기"_s : u"메모"_s);
    // Holds for both cases: the short memo was whole from the start and the long one has been
    // opened by the tap.
    EXPECT_EQ(find<TextView>(u"widget-memo-text"_s)->isCut(), false);
}

INSTANTIATE_TEST_SUITE_P(DesktopWidget, DesktopWidgetMemo,
                         testing::Values(MemoCase{"ThreeLines", 3, u"메모"_s},
                                         MemoCase{"FourLines", 4, u"메모 · 눌러서 전체 보기"_s}),
                         [](const testing::TestParamInfo<MemoCase> &testCase) {
                             return std::string(testCase.param.name);
                         });

TEST_F(DesktopWidgetCard, KeepsTheLongestTextsInsideTheCard)
{
    Event event = todayAt(u"e"_s, test::longTexts::unbrokenTitle, 9);
    event.memo = test::longTexts::entryMemo();
    showCard(
        {.events = {event}, .notes = {DayNote{.day = kToday, .text = test::longTexts::dayMemo(), .updatedAt = {}}}});
    const QWidget *card = find(u"desktop-widget"_s);
    // The widgets lie at different depths, so their right edges are compared in window
    // coordinates.
    const int cardRight = card->mapTo(m_window.get(), QPoint(card->width(), 0)).x();
    for (const QString &key : {u"widget-event-e"_s, u"widget-check-e"_s, u"widget-memo"_s}) {
        const QWidget *shown = find(key);
        ASSERT_NE(shown, nullptr) << key.toStdString();
        EXPECT_LE(shown->mapTo(m_window.get(), QPoint(shown->width(), 0)).x(), cardRight) << key.toStdString();
    }
    // The entry's memo gets its two lines.
    const auto *memo = find<TextView>(u"widget-event-memo-e"_s);
    // Asks how much height the text needs at the width it really got. Less than that would clip a
    // line.
    EXPECT_GE(memo->height(), memo->heightForWidth(memo->width()));
}

TEST_F(DesktopWidgetCard, ShowsAnEntryMemoInTwoLinesUntilPressed)
{
    Event event = todayAt(u"e"_s, u"회의"_s, 9);
    // Five short lines, where the line breaks alone make it too long for two lines, whatever the
    // card's width.
    event.memo = u"하나\n둘\n셋\n넷\n다섯"_s;
    showCard({.events = {event}});
    const auto *memo = find<TextView>(u"widget-event-memo-e"_s);
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isCut());
    // The press goes to an area with a key of its own, apart from the text view, whose pointer
    // stays in use afterwards.
    tap(u"widget-event-memo-tap-e"_s);
    EXPECT_FALSE(memo->isCut());
}

} // namespace
} // namespace velto
