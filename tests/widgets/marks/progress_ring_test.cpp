/*
 * Checks how a progress value becomes an arc, and when the mark for a finished ring appears. The
 * ring keeps two values apart: the progress as given, which decides at once whether it is full,
 * and the drawn value, which is held within 0 to 1 and glides on m_clock. A ring starts from
 * nothing when first shown, so tests that read the arc advance the clock by ProgressRing::glide
 * first. Colours are sampled along the middle of the stroke through onRing.
 */
#include "widget_fixture.h"
#include "widgets/icons/icon_view.h"
#include "widgets/marks/progress_ring.h"

#include <QtMath>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class ProgressRingTest : public test::WidgetTest
{
protected:
    // A point on the ring's middle line, `degrees` clockwise from the top.
    [[nodiscard]] static QPointF onRing(const ProgressRing &ring, double stroke, double degrees)
    {
        // Half the stroke lies inside the box on each side, so a box of 60 with a stroke of 8 has
        // a middle line of radius 26. As y grows downwards, the cosine is negated: 0 degrees is
        // the top and 90 degrees gives (56, 30), the right-hand side.
        const QRectF box = ring.ringBox();
        const double radius = (box.width() - stroke) / 2;
        const double angle = qDegreesToRadians(degrees);
        return box.center() + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
    }
};

TEST_F(ProgressRingTest, FillsClockwiseFromTheTop)
{
    auto *ring = show(new ProgressRing(60, RingDoneMark::none, 0.25, 8));
    m_clock.advance(ProgressRing::glide);
    const QColor track = lightTheme().velto.ringTrack;
    // A progress of 0.25 covers 0 to 90 degrees. 45 lies in the middle of that, 135 beyond its
    // end, and 270 would be the end of a ring filling the wrong way.
    EXPECT_NE(colorAt(ring, onRing(*ring, 8, 45)), track) << "a quarter reaches 3 o'clock";
    EXPECT_EQ(colorAt(ring, onRing(*ring, 8, 135)), track);
    EXPECT_EQ(colorAt(ring, onRing(*ring, 8, 270)), track) << "not counter-clockwise";
    // The sweep starts gold at the top and turns towards blue.
    const QColor start = colorAt(ring, onRing(*ring, 8, 3));
    // Three degrees in, the colour has already left pure gold a little, hence the tolerances.
    EXPECT_NEAR(start.red(), lightTheme().velto.markGold.red(), 12);
    EXPECT_NEAR(start.blue(), lightTheme().velto.markGold.blue(), 24);
}

TEST_F(ProgressRingTest, FullIsJudgedOnTheProgressAsGiven)
{
    struct Case {
        double progress;
        bool full;
        double drawn;
    };
    // Full means 1 or more, without rounding: 0.999 is not full. Values outside the range are
    // drawn at its ends, so 1.3 is drawn as 1 and -0.5 as 0.
    const Case cases[] = {{1.3, true, 1}, {1, true, 1}, {0.999, false, 0.999}, {0, false, 0}, {-0.5, false, 0}};
    for (const Case &c : cases) {
        auto *ring = show(new ProgressRing(40, RingDoneMark::center, c.progress, 4));
        m_clock.advance(ProgressRing::glide);
        EXPECT_EQ(ring->isFull(), c.full) << c.progress;
        EXPECT_DOUBLE_EQ(ring->drawnValue(), c.drawn) << c.progress;
        // The check exists for an unfinished ring too; only its visibility follows the progress.
        const auto *check = ring->findChild<IconView *>(u"ring-check"_s);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->isVisible(), c.full) << c.progress;
        delete ring;
    }
}

TEST_F(ProgressRingTest, NoProgressDrawsTheTrackAlone)
{
    auto *ring = show(new ProgressRing(60, RingDoneMark::none, 0, 8));
    m_clock.advance(ProgressRing::glide);
    for (const double degrees : {0.0, 90.0, 180.0, 270.0})
        EXPECT_EQ(colorAt(ring, onRing(*ring, 8, degrees)), lightTheme().velto.ringTrack) << degrees;
}

TEST_F(ProgressRingTest, AStrokeAsWideAsTheRingDrawsNothingButStillShowsTheCheck)
{
    // With a stroke of 20 in a box of 20 the middle line has radius 0, so no arc is left to draw.
    // Being full does not depend on that, and the check still appears.
    auto *ring = show(new ProgressRing(20, RingDoneMark::center, 1, 20));
    m_clock.advance(ProgressRing::glide);
    for (const QPointF point : {QPointF(1, 10), QPointF(10, 1), QPointF(3, 3)})
        EXPECT_EQ(colorAt(ring, point), lightTheme().scaffoldBackground) << point.x() << "," << point.y();
    EXPECT_TRUE(ring->findChild<IconView *>(u"ring-check"_s)->isVisible());
}

TEST_F(ProgressRingTest, ABadgeSitsFourPixelsBeyondTheBottomRightCorner)
{
    auto *ring = show(new ProgressRing(30, RingDoneMark::badge, 1, 3));
    // The box starts at 4 and ends at 34; the badge reaches 4 pixels further, to 38. With a side
    // of 14 it therefore starts at 24 in both directions.
    EXPECT_EQ(ring->ringBox(), QRectF(4, 4, 30, 30));
    const QWidget *badge = ring->findChild<QWidget *>(u"ring-badge"_s);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->geometry(), QRect(38 - 14, 38 - 14, 14, 14));
    EXPECT_EQ(colorAt(badge, {7, 3}), lightTheme().velto.markGold);
    // The badge goes without any advance of the clock, because fullness follows the given progress
    // and not the arc still gliding back.
    ring->setProgress(0.5);
    EXPECT_FALSE(badge->isVisible());
}

TEST_F(ProgressRingTest, GrowsFromNothingWhenFirstShownThenGlidesFromWhatIsDrawn)
{
    auto *ring = new ProgressRing(40, RingDoneMark::none, 0.8, 4);
    // Before the first show a new value is taken over directly. Showing the ring then puts the
    // drawn value back to 0, and the glide runs up to 0.6, not to the 0.8 it was made with.
    ring->setProgress(0.6);
    EXPECT_DOUBLE_EQ(ring->drawnValue(), 0.6) << "nothing glides before the ring is shown";
    show(ring);
    EXPECT_DOUBLE_EQ(ring->drawnValue(), 0);
    m_clock.advance(std::chrono::milliseconds(350));
    EXPECT_GT(ring->drawnValue(), 0.3);
    EXPECT_LT(ring->drawnValue(), 0.6);
    m_clock.advance(std::chrono::milliseconds(350));
    EXPECT_DOUBLE_EQ(ring->drawnValue(), 0.6);

    // On a ring already shown the glide starts from the drawn 0.6 and not from 0, so nothing jumps
    // until the clock moves.
    ring->setProgress(0.2);
    EXPECT_DOUBLE_EQ(ring->drawnValue(), 0.6);
    m_clock.advance(std::chrono::milliseconds(100));
    EXPECT_LT(ring->drawnValue(), 0.6);
    EXPECT_GT(ring->drawnValue(), 0.2);
    m_clock.advance(ProgressRing::glide);
    EXPECT_DOUBLE_EQ(ring->drawnValue(), 0.2);
}

} // namespace
} // namespace velto
