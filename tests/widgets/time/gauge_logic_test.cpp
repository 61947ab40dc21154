#include "widgets/time/gauge_logic.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using Intervals = QList<FreeInterval>;

TEST(BusyIntervals, AreTheGapsBetweenTheFreeIntervals)
{
    struct Case {
        Intervals free;
        Intervals busy;
    };
    const Case cases[] = {
        {{}, {{0, 1440}}},
        {{{0, 1440}}, {}},
        {{{540, 600}}, {{0, 540}, {600, 1440}}},
        {{{600, 700}, {0, 300}}, {{300, 600}, {700, 1440}}}, // unsorted
        {{{0, 300}, {300, 600}}, {{600, 1440}}},             // touching
        {{{0, 500}, {400, 600}, {450, 550}}, {{600, 1440}}}, // overlapping, one inside another
        {{{100, 1440}}, {{0, 100}}},
        {{{0, 1439}}, {{1439, 1440}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(busyIntervals(c.free), c.busy) << c.free.size();
}

TEST(GaugeRangeLabel, MatchesTheExamples)
{
    struct Case {
        int start;
        int end;
        QString label;
    };
    const Case cases[] = {
        {540, 600, u"오전 9시 – 10시"_s},
        {690, 780, u"오전 11시 30분 – 오후 1시"_s},
        {1200, 1440, u"오후 8시 – 자정"_s},
        {0, 1440, u"하루 종일"_s},
        {0, 1500, u"하루 종일"_s},
        {0, 1439, u"오전 12시 – 오후 11시 59분"_s},
        {1, 1440, u"오전 12시 1분 – 자정"_s},
        {780, 810, u"오후 1시 – 1시 30분"_s},
        {0, 60, u"오전 12시 – 1시"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gaugeRangeLabel(c.start, c.end), c.label) << c.start << "–" << c.end;
}

TEST(GaugeBusyDots, FillEachBusyStretchTenAndAHalfApart)
{
    // No free time: one row over the whole strip, reaching its ends.
    const QList<double> row = gaugeBusyDots({}, 300);
    ASSERT_EQ(row.size(), 29);
    EXPECT_DOUBLE_EQ(row.first(), 3);
    EXPECT_DOUBLE_EQ(row.last(), 297);
    for (qsizetype index = 1; index < row.size(); ++index)
        EXPECT_DOUBLE_EQ(row[index] - row[index - 1], 10.5);

    // A gap just wide enough for two, keeping 6 pixels from the bars on both sides.
    EXPECT_EQ(gaugeBusyDots({{0, 600}, {625, 1440}}, 1440), (QList<double>{607.25, 617.75}));
    // Too short for two: one dot in the middle of the gap itself.
    const QList<double> one = gaugeBusyDots({{0, 600}, {610, 1440}}, 300);
    ASSERT_EQ(one.size(), 1);
    EXPECT_DOUBLE_EQ(one.first(), (125 + 610 / 1440.0 * 300) / 2);
    EXPECT_TRUE(gaugeBusyDots({{0, 1440}}, 300).isEmpty());
}

TEST(GaugeBars, AreAtLeastSixPixelsAndStayOnTheStrip)
{
    struct Case {
        FreeInterval interval;
        double width;
        double left;
        double barWidth;
    };
    const Case cases[] = {
        {{540, 550}, 300, 540 / 1440.0 * 300, 6},
        {{1435, 1440}, 300, 294, 6},
        {{0, 1440}, 300, 0, 300},
        {{0, 10}, 4, 0, 6}, // narrower than a bar: at the start
    };
    for (const Case &c : cases) {
        const auto [left, barWidth] = gaugeBarSpan(c.interval, c.width);
        EXPECT_DOUBLE_EQ(left, c.left) << c.interval.toString().toStdString();
        EXPECT_DOUBLE_EQ(barWidth, c.barWidth) << c.interval.toString().toStdString();
    }
}

TEST(GaugeTicks, StandOnlyWellInsideABar)
{
    EXPECT_EQ(gaugeTicks({{0, 1440}}, 240), (QList<double>{30, 60, 90, 120, 150, 180, 210}));
    EXPECT_TRUE(gaugeTicks({}, 240).isEmpty());
    // 9 o'clock lies on the bar's left end and 12 on its right: neither gets a tick.
    EXPECT_TRUE(gaugeTicks({{540, 720}}, 1440).isEmpty());
    EXPECT_EQ(gaugeTicks({{530, 730}}, 1440), (QList<double>{540, 720}));
    EXPECT_TRUE(gaugeTicks({{535, 725}}, 1440).isEmpty()) << "6 pixels from an end is not inside";
}

TEST(GaugeMarkerLayout, KeepsMarkerAndBubbleOnTheStripPointingAtThePlan)
{
    const GaugeMarkerLayout day = gaugeMarkerLayout({0, 1440}, 300, 50);
    EXPECT_EQ(day.markerLeft, 0);
    EXPECT_EQ(day.markerWidth, 300);
    EXPECT_EQ(day.bubbleWidth, 74);
    EXPECT_EQ(day.bubbleLeft, 113);
    EXPECT_EQ(day.pointer, 37);

    const GaugeMarkerLayout short_ = gaugeMarkerLayout({600, 605}, 300, 60);
    EXPECT_EQ(short_.markerWidth, 18);
    EXPECT_DOUBLE_EQ(short_.markerLeft, 125);

    // Near the right edge: the bubble stays inside, its pointer at the marker's middle but no
    // nearer than 12 pixels to the bubble's end.
    const GaugeMarkerLayout late = gaugeMarkerLayout({1420, 1440}, 300, 80);
    EXPECT_DOUBLE_EQ(late.bubbleLeft + late.bubbleWidth, 300);
    EXPECT_DOUBLE_EQ(late.pointer, late.bubbleWidth - 12);
    const GaugeMarkerLayout fits = gaugeMarkerLayout({1300, 1380}, 300, 80);
    EXPECT_DOUBLE_EQ(fits.bubbleLeft + fits.pointer, fits.markerLeft + fits.markerWidth / 2);

    // A label wider than the strip: the bubble is cut to the strip.
    const GaugeMarkerLayout wide = gaugeMarkerLayout({600, 660}, 100, 200);
    EXPECT_EQ(wide.bubbleWidth, 100);
    EXPECT_EQ(wide.bubbleLeft, 0);
}

} // namespace
} // namespace velto
