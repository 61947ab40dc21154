/*
 * Checks a box that lets its height follow its content by gliding instead of jumping. Two heights
 * matter: the content takes its new height at once, while the HeightGlide around it opens or
 * closes over kGlide. The fixture shows one row of two, and the tests show or hide the second and
 * step m_clock through the change.
 */
#include "support/gui/reduced_motion.h"
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/motion/height_glide.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace velto {
namespace {

constexpr auto kGlide = 180ms;
constexpr int kRow = 40;

// A column holding a box of two rows 40 pixels high, the second hidden at first, over free room.
class HeightGlideTest : public test::WidgetTest
{
protected:
    HeightGlideTest()
    {
        auto *rows = new QWidget;
        auto *column = new QVBoxLayout(rows);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (QWidget *row : {m_first, m_second}) {
            row->setFixedHeight(kRow);
            column->addWidget(row);
        }
        // Hidden explicitly, the row stays hidden when the host is shown, so the glide starts out
        // one row high.
        m_second->hide();
        m_glide = new HeightGlide(rows, kGlide);
        auto *host = new QWidget;
        auto *hostColumn = new QVBoxLayout(host);
        hostColumn->setContentsMargins(0, 0, 0, 0);
        hostColumn->addWidget(m_glide);
        // The stretch takes up what is left of the 300 pixels; without it the layout could hand
        // that room to the glide and spoil the heights measured.
        hostColumn->addStretch(1);
        host->setFixedSize(200, 300);
        show(host);
    }

    QWidget *m_first = new QWidget;
    QWidget *m_second = new QWidget;
    HeightGlide *m_glide = nullptr;
};

TEST_F(HeightGlideTest, ARowThatComesOpensItsRoomOverTheGlideAndShowsWholeAtOnce)
{
    EXPECT_EQ(m_glide->height(), kRow);
    m_second->show();
    // No time passes here: the content already stands at 80 while the room around it is still 40.
    m_clock.advance(0ms);
    EXPECT_EQ(m_glide->content()->height(), 2 * kRow) << "what the box holds stands at its own height";
    EXPECT_EQ(m_glide->height(), kRow);
    m_clock.advance(kGlide / 2);
    EXPECT_GT(m_glide->height(), kRow);
    EXPECT_LT(m_glide->height(), 2 * kRow);
    m_clock.advance(kGlide / 2);
    EXPECT_EQ(m_glide->height(), 2 * kRow);
}

TEST_F(HeightGlideTest, ARowThatGoesClosesItsRoomOverTheGlide)
{
    // The room must be fully open, at 80, before the row goes, or the way back would start from
    // somewhere in between.
    m_second->show();
    m_clock.advance(kGlide);
    m_second->hide();
    m_clock.advance(kGlide / 2);
    EXPECT_EQ(m_glide->content()->height(), kRow);
    EXPECT_GT(m_glide->height(), kRow);
    EXPECT_LT(m_glide->height(), 2 * kRow);
    m_clock.advance(kGlide / 2);
    EXPECT_EQ(m_glide->height(), kRow);
}

TEST_F(HeightGlideTest, WithLessMotionTheRoomIsThereAtOnce)
{
    // Set after the fixture has built the glide, so the box must heed the setting when its content
    // changes, not only when it is made.
    const test::ReducedMotion reduced;
    m_second->show();
    test::settleEvents();
    EXPECT_EQ(m_glide->height(), 2 * kRow);
}

} // namespace
} // namespace velto
