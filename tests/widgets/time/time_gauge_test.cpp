/*
 * Shows the time gauge with different specs and checks its size, the geometry and visibility of
 * its parts, the legend text, the marker's glide and which parts repaint. A test builds a spec,
 * shows the gauge through the fixture, finds the parts by object name and may then replace the
 * spec with setSpec. Marker changes are animated, so geometry after setSpec is only final once the
 * fixture's clock has advanced by the glide time.
 */
#include "support/gui/paint_counter.h"
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/time/gauge_legend.h"
#include "widgets/time/gauge_marker.h"
#include "widgets/time/time_gauge.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class TimeGaugeTest : public test::WidgetTest
{
protected:
    TimeGauge *showGauge(TimeGaugeSpec spec, int width = 300)
    {
        auto *gauge = new TimeGauge(std::move(spec));
        gauge->setFixedWidth(width);
        show(gauge);
        // The gauge's height depends on its width, so it is set from heightForWidth; settling the
        // events then lets the layout finish before a test reads geometry.
        gauge->resize(width, gauge->heightForWidth(width));
        test::settleEvents();
        return gauge;
    }

    // T must match the part's class as well as its name, otherwise findChild returns null.
    template <typename T>
    [[nodiscard]] static T *part(const TimeGauge *gauge, const QString &key)
    {
        return gauge->findChild<T *>(key);
    }
};

TEST_F(TimeGaugeTest, IsAsHighAsItsParts)
{
    const QColor ink(Qt::darkGray);
    EXPECT_EQ(TimeGauge({.color = ink}).heightForWidth(300), 16 + 6 + 22);
    // A marker raises the upper part from 16 to 54 pixels: the strip moves down to 34 and the
    // marker, 24 high from 30, ends at 54.
    EXPECT_EQ(TimeGauge({.marker = FreeInterval{540, 600}, .color = ink}).heightForWidth(300), 54 + 6 + 22);
    TimeGauge legend({.marker = FreeInterval{540, 600}, .showLegend = true, .color = ink});
    const int oneLine = legend.heightForWidth(2000);
    EXPECT_GT(oneLine, 54 + 6 + 22 + 10);
    EXPECT_GT(legend.heightForWidth(120), oneLine) << "the legend wraps";
}

TEST_F(TimeGaugeTest, EveryPartCarriesItsKey)
{
    auto *gauge = showGauge({.free = {{600, 720}}, .marker = FreeInterval{540, 600}, .showLegend = true});
    for (const QString &key : {u"gauge-bar"_s, u"bar-marker"_s, u"bar-bubble"_s, u"bar-label"_s, u"gauge-legend"_s}) {
        const auto *found = part<QWidget>(gauge, key);
        ASSERT_NE(found, nullptr) << key.toStdString();
        EXPECT_TRUE(found->isVisible()) << key.toStdString();
    }
    EXPECT_EQ(part<QWidget>(gauge, u"gauge-bar"_s)->geometry(), QRect(0, 34, 300, 16));
    EXPECT_EQ(part<GaugeBubbleLabel>(gauge, u"bar-label"_s)->text(), u"오전 9시 – 10시"_s);
}

TEST_F(TimeGaugeTest, WithoutAMarkerTheStripLeadsAndNoMarkerShows)
{
    auto *gauge = showGauge({.free = {{600, 720}}});
    EXPECT_EQ(part<QWidget>(gauge, u"gauge-bar"_s)->geometry(), QRect(0, 0, 300, 16));
    // The unused parts still exist and are only hidden, which is why they can be looked up here.
    EXPECT_FALSE(part<QWidget>(gauge, u"bar-marker"_s)->isVisible());
    EXPECT_FALSE(part<QWidget>(gauge, u"bar-bubble"_s)->isVisible());
    EXPECT_FALSE(part<QWidget>(gauge, u"gauge-legend"_s)->isVisible());
}

TEST_F(TimeGaugeTest, TheLegendListsBusyDotsOnlyWhenSomeoneIsBusy)
{
    auto *busy = showGauge({.free = {{600, 720}}, .showLegend = true});
    // No marker is set, so the legend names free and busy time but has no entry for the plan.
    EXPECT_EQ(part<QWidget>(busy, u"gauge-legend"_s)->accessibleName(), u"함께 비는 시간, 누군가 일정 있음"_s);
    delete busy;
    // The free interval covers the whole day, leaving no busy stretch to explain; the marker adds
    // its own entry instead.
    auto *free = showGauge({.free = {{0, 1440}}, .marker = FreeInterval{600, 660}, .showLegend = true});
    EXPECT_EQ(part<QWidget>(free, u"gauge-legend"_s)->accessibleName(), u"함께 비는 시간, 약속 시간"_s);
}

TEST_F(TimeGaugeTest, AShortMarkerIsEighteenPixelsWithoutGripsAWholeDaySpansTheStrip)
{
    // Five minutes on 300 pixels would be about 1 pixel, so the minimum width of 18 applies.
    auto *gauge = showGauge({.marker = FreeInterval{600, 605}});
    const auto *marker = part<GaugeMarker>(gauge, u"bar-marker"_s);
    EXPECT_EQ(marker->size(), QSize(18, 24));
    EXPECT_FALSE(marker->hasGrips());
    gauge->setSpec({.marker = FreeInterval{0, 1440}});
    // Without advancing the clock the marker would still be gliding from its short form to the
    // full strip.
    m_clock.advance(TimeGauge::glide);
    EXPECT_EQ(marker->geometry(), QRect(0, 30, 300, 24));
    EXPECT_TRUE(marker->hasGrips());
    EXPECT_EQ(part<GaugeBubbleLabel>(gauge, u"bar-label"_s)->text(), u"하루 종일"_s);
}

TEST_F(TimeGaugeTest, AMovedMarkerGlidesIn180Milliseconds)
{
    // The marker starts at 360 / 1440 * 300 = 75 and is sent to 1080 / 1440 * 300 = 225, so a
    // value between them shows the glide under way.
    auto *gauge = showGauge({.marker = FreeInterval{360, 420}});
    const double before = gauge->shownMarker().markerLeft;
    gauge->setSpec({.marker = FreeInterval{1080, 1140}});
    m_clock.advance(std::chrono::milliseconds(64));
    const double during = gauge->shownMarker().markerLeft;
    EXPECT_GT(during, before);
    EXPECT_LT(during, 225);
    m_clock.advance(TimeGauge::glide);
    EXPECT_DOUBLE_EQ(gauge->shownMarker().markerLeft, 225);
    EXPECT_EQ(part<QWidget>(gauge, u"bar-marker"_s)->x(), 225);
}

TEST_F(TimeGaugeTest, TheBubbleFitsItsLabelAndPointsAtTheMarker)
{
    auto *gauge = showGauge({.marker = FreeInterval{1410, 1440}});
    const auto *bubble = part<GaugeBubble>(gauge, u"bar-bubble"_s);
    const auto *marker = part<QWidget>(gauge, u"bar-marker"_s);
    // QRect::right() is left + width - 1, so 299 means flush with the edge of a 300 pixel strip.
    EXPECT_EQ(bubble->geometry().right(), 299) << "kept inside the strip";
    EXPECT_EQ(bubble->height(), 30);
    EXPECT_LE(bubble->pointer(), bubble->width() - 12);
    EXPECT_GE(bubble->x() + bubble->pointer(), marker->x()) << "over the marker";
    // The bubble is accent-coloured where the pointer meets the marker.
    EXPECT_EQ(colorAt(bubble, {bubble->pointer(), 27}), lightTheme().velto.accent);
}

TEST_F(TimeGaugeTest, TheSameInputsDrawNothingAgain)
{
    const TimeGaugeSpec spec{.free = {{600, 720}}, .marker = FreeInterval{630, 690}, .color = Qt::gray};
    auto *gauge = showGauge(spec);
    // The counters are attached after the gauge has been shown and settled, so the first painting
    // is not counted.
    auto *strip = new test::PaintCounter(part<QWidget>(gauge, u"gauge-bar"_s));
    auto *bubble = new test::PaintCounter(part<QWidget>(gauge, u"bar-bubble"_s));
    gauge->setSpec(spec);
    // Qt delivers repaints through the event loop; a count read before settling would miss a
    // pending one.
    test::settleEvents();
    EXPECT_EQ(strip->paints, 0);
    EXPECT_EQ(bubble->paints, 0);
    TimeGaugeSpec moreFree = spec;
    // Only the free time differs from the previous spec, so the strip has to repaint while the
    // bubble must not.
    moreFree.free.append({1000, 1100});
    gauge->setSpec(moreFree);
    test::settleEvents();
    EXPECT_GT(strip->paints, 0);
    EXPECT_EQ(bubble->paints, 0) << "the marker did not move";
}

} // namespace
} // namespace velto
