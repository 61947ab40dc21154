/*
 * Checks a plan card in a chat: when a span counts as all day, how its times are written, and how
 * title, day and footer are laid out. The time rules are static functions and are tested without a
 * window; the other tests show a card and read its lines, pixels and signals. Long presses run on
 * real time through Qt's style hints, and the setting is put back afterwards because the whole
 * program shares it.
 */
#include "models/local_time.h"
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/chat/plan_card_box.h"
#include "widgets/text_view.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// As the clock reads it: 8 March 2026 has no 00:00 where the clock skips midnight.
QDateTime at(int day, int hour, int minute, int second = 0)
{
    // The tests stay within one month, so a day number and a time are enough.
    return localWallClock(QDate(2026, 3, day), QTime(hour, minute, second));
}

TEST(PlanCardTimes, AllDayAndTheTimeLine)
{
    struct Case {
        QDateTime start;
        QDateTime end;
        bool allDay;
        QString text;
    };
    // Together the rows ask for a start at midnight, to the minute, and an end no earlier than the
    // next midnight. Ending at 23:59 is a minute short, and 00:30 to 00:30 two days later fails on
    // its start although it lasts 48 hours. The text leaves out zero minutes, writes midnight as
    // 12 in the morning and does not mention a change of day.
    const Case cases[] = {
        {at(7, 9, 0), at(7, 10, 30), false, u"오전 9시 – 오전 10시 30분"_s},
        {at(7, 0, 0), at(8, 0, 0), true, u"하루 종일"_s},
        {at(7, 0, 0), at(7, 23, 59), false, u"오전 12시 – 오후 11시 59분"_s},
        {at(7, 0, 0), at(8, 6, 0), true, u"하루 종일"_s}, // 30 hours
        {at(7, 0, 30), at(9, 0, 30), false, u"오전 12시 30분 – 오전 12시 30분"_s},
        {at(7, 0, 0, 45), at(8, 0, 0, 45), true, u"하루 종일"_s}, // seconds are not looked at
        {at(7, 13, 0), at(8, 1, 15), false, u"오후 1시 – 오전 1시 15분"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PlanCardBox::allDay(c.start, c.end), c.allDay) << c.start.toString().toStdString();
        EXPECT_EQ(PlanCardBox::timeText(c.start, c.end), c.text) << c.start.toString().toStdString();
    }
}

TEST(PlanCardTimes, AWholeDayWithAClockChangeIsAllDay)
{
    // Where the clock changes, these days last 23 and 25 hours; where it changes at midnight, the
    // first begins at 01:00.
    for (const QDate &day : {QDate(2026, 3, 8), QDate(2026, 11, 1), QDate(2026, 3, 29), QDate(2026, 10, 25)}) {
        // Both ends come from the calendar, not from adding 24 hours, so the test also holds in a
        // time zone where these days are ordinary ones.
        const QDateTime start = dayStart(day);
        const QDateTime end = dayStart(day.addDays(1));
        EXPECT_TRUE(PlanCardBox::allDay(start, end)) << day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(PlanCardBox::timeText(start, end), u"하루 종일"_s) << day.toString(Qt::ISODate).toStdString();
        // One minute short of the next day's start is enough to lose the whole day.
        EXPECT_FALSE(PlanCardBox::allDay(start, end.addSecs(-60))) << day.toString(Qt::ISODate).toStdString();
        // Length alone does not count: this span is 59 minutes longer than the day itself, but it
        // begins a minute late.
        EXPECT_FALSE(PlanCardBox::allDay(start.addSecs(60), end.addSecs(3600)))
            << day.toString(Qt::ISODate).toStdString();
    }
}

class PlanCardTest : public test::WidgetTest
{
protected:
    // Title and footer vary between tests; the times and the strip's colour are fixed, so the
    // expected texts and pixels can be written out.
    PlanCardBox *showCard(const QString &title, QWidget *footer)
    {
        auto *card = new PlanCardBox(
            {.title = title, .start = at(7, 9, 0), .end = at(7, 10, 30), .stripColor = QColor(Qt::darkMagenta)},
            footer);
        return show(card);
    }
};

TEST_F(PlanCardTest, ShowsTheDayInKoreanAndTheTimeLineUnderTheTitle)
{
    auto *card = showCard(u"저녁 먹기"_s, new PlanJoinButton(true, Qt::darkBlue, Qt::white));
    EXPECT_EQ(card->dateLine()->text(), u"3월 7일 토요일"_s);
    EXPECT_EQ(card->timeLine()->text(), u"오전 9시 – 오전 10시 30분"_s);
    EXPECT_LE(card->width(), PlanCardBox::maximumCardWidth);
    EXPECT_EQ(colorAt(card, {3, card->height() / 2.0}), QColor(Qt::darkMagenta)) << "the strip";
    EXPECT_EQ(colorAt(card, {card->width() - 3.0, card->height() / 2.0}), lightTheme().colorScheme.surface);
    // The strip runs down the left edge, yet this outermost pixel lies outside the rounded outline
    // and so must not have its colour.
    EXPECT_NE(colorAt(card, {0.5, 0.5}), QColor(Qt::darkMagenta)) << "the corners are rounded off";
}

TEST_F(PlanCardTest, ALongTitleIsCutAfterItsThirdLine)
{
    // Builds and shows a fresh card for each title, then asks for the lines at a given width, so
    // the result does not depend on how wide the card was laid out.
    const auto linesOf = [this](const QString &title, int width) {
        return showCard(title, new QWidget)->titleLine()->linesAt(width);
    };
    const QStringList lines =
        linesOf(u"하나 둘 셋 넷 다섯 여섯 일곱 여덟 아홉 열 열하나 열둘 열셋 열넷 열다섯 열여섯 열일곱 "
                u"열여덟 열아홉 스물 스물하나 스물둘 스물셋 스물넷 스물다섯"_s,
                120);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.last().toStdString();
    EXPECT_EQ(linesOf(u"짧은 제목"_s, 200).size(), 1);
    EXPECT_EQ(linesOf(u"한 줄\n두 줄"_s, 200), QStringList({u"한 줄"_s, u"두 줄"_s}));
    // The third line would fit as it is; it gets the ellipsis because two more lines follow it.
    EXPECT_EQ(linesOf(u"하나\n둘\n셋\n넷\n다섯"_s, 200), QStringList({u"하나"_s, u"둘"_s, u"셋…"_s}))
        << "the lines after the third are left out, and the third says so";
}

TEST_F(PlanCardTest, EveryLineOfTheTitleIsShownWhereverTheCardStands)
{
    auto *column = new QWidget;
    auto *box = new QVBoxLayout(column);
    auto *card = new PlanCardBox({.title = u"하나 둘 셋 넷 다섯 여섯 일곱 여덟 아홉 열 열하나 열둘 열셋 열넷 열다섯"_s,
                                  .start = at(7, 9, 0),
                                  .end = at(7, 10, 30),
                                  .stripColor = QColor(Qt::darkMagenta)},
                                 new PlanJoinButton(true, Qt::darkBlue, Qt::white));
    // Aligned to the centre, the card is not stretched to the column's width, and the stretch
    // below takes the spare height. The card therefore has to ask for enough height itself.
    box->addWidget(card, 0, Qt::AlignHCenter);
    box->addStretch(1);
    show(column);
    column->resize(400, 600);
    // The column was resized after it was shown, so the new layout has to run before any geometry
    // is read.
    test::settleEvents();
    const TextView *title = card->titleLine();
    // Makes sure that the title really wraps at the width it got; with one line the height check
    // would prove little.
    ASSERT_EQ(title->linesAt(title->width()).size(), 3);
    EXPECT_GE(title->height(), title->heightForWidth(title->width())) << "three lines, none cut off";
    // Geometries are relative to the parent, so this comparison holds as long as the title and the
    // day share one.
    EXPECT_LE(title->geometry().bottom(), card->dateLine()->geometry().top()) << "above the day";
}

TEST_F(PlanCardTest, ALongPressAnywhereOnTheCardIsReported)
{
    auto *card = showCard(u"산책"_s, new QWidget);
    QSignalSpy pressed(card, &PlanCardBox::longPressed);
    const QPoint middle(card->width() / 2, 20);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, middle, card->mapToGlobal(middle));
    QCoreApplication::sendEvent(card, &menu);
    EXPECT_EQ(pressed.size(), 1) << "a right click";

    QStyleHints *hints = QGuiApplication::styleHints();
    // Kept so that the last line can restore it for the tests that follow.
    const int hold = hints->mousePressAndHoldInterval();
    // Must be set before the press. A short interval keeps the real waiting brief.
    hints->setMousePressAndHoldInterval(40);
    QTest::mousePress(card, Qt::LeftButton, {}, middle);
    // Waits for the next signal for up to a second and gives false if none comes.
    EXPECT_TRUE(pressed.wait(1000)) << "held down";
    QTest::mouseRelease(card, Qt::LeftButton, {}, middle);
    QTest::mousePress(card, Qt::LeftButton, {}, middle);
    QTest::mouseRelease(card, Qt::LeftButton, {}, middle);
    // Longer than the 40 ms hold, so a timer left running after the release would have fired by
    // now. The two signals counted are the right click and the first hold.
    QTest::qWait(100);
    EXPECT_EQ(pressed.size(), 2) << "a short click is no long press";
    hints->setMousePressAndHoldInterval(hold);
}

TEST_F(PlanCardTest, AJoinButtonWithoutAnActionLooksTheSameAndDoesNothing)
{
    auto *active = new PlanJoinButton(true, Qt::darkBlue, Qt::white);
    auto *inactive = new PlanJoinButton(false, Qt::darkBlue, Qt::white);
    // The pictures are compared pixel by pixel, so both buttons need the same size.
    active->setFixedWidth(200);
    inactive->setFixedWidth(200);
    show(active);
    const QImage activeLook = active->grab().toImage();
    // Removed first, so that the second button is shown in the same surroundings.
    delete active;
    show(inactive);
    EXPECT_EQ(inactive->height(), PlanJoinButton::buttonHeight);
    EXPECT_EQ(inactive->grab().toImage(), activeLook);
    QSignalSpy clicked(inactive, &QAbstractButton::clicked);
    QTest::mouseClick(inactive, Qt::LeftButton);
    EXPECT_TRUE(clicked.isEmpty());
}

} // namespace
} // namespace velto
