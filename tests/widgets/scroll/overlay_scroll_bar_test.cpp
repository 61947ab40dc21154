/*
 * Checks OverlayScrollBar, which lies over a scroll area's content and takes no width from it. The
 * first suite builds several kinds of scroll area from a table of factories and runs the same
 * check on each, with content that fits and content that overflows. The second opens one tall pane
 * and tests the bar's geometry, dragging, wheel, hover and held colour. Both put the area in a
 * window of kArea's size and let events settle before measuring, because the bar's place and thumb
 * follow from the finished layout.
 */
#include "support/gui/pointer.h"
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/buttons/text_button.h"
#include "widgets/scroll/overlay_scroll_bar.h"
#include "widgets/scroll/scroll_pane.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

constexpr QSize kArea{300, 200};

// A block of content of the given height, as tall as a page's rows.
[[nodiscard]] QWidget *block(int height)
{
    // Only the minimum height is set, so the width is left to the area that receives the block.
    auto *content = new QWidget;
    content->setMinimumHeight(height);
    return content;
}

struct AreaKind {
    const char *name;
    // A scroll area of that kind holding content of the given height.
    std::function<QAbstractScrollArea *(int contentHeight)> make;
};

// The table is filled during static initialisation, before a QApplication can exist, and widgets
// must not be created that early. It therefore holds functions that build the areas once a test
// runs.
const AreaKind kAreaKinds[] = {
    {"ScrollPane", [](int height) { return new ScrollPane(block(height)); }},
    {"ScrollPane as tall as its content",
     [](int height) { return new ScrollPane(block(height), ScrollPane::Height::content); }},
    {"ScrollPane's column as tall as its content",
     [](int height) {
         auto *area = new ScrollPane(ScrollPane::Height::content);
         area->column()->addWidget(block(height));
         return area;
     }},
    {"ScrollPane's centred column",
     [](int height) {
         // The width limit is far above the 300 px of kArea, so it does not narrow the column
         // here.
         auto *area = new ScrollPane(ScrollPane::Height::room, {.maxWidth = 10'000});
         area->column()->addWidget(block(height));
         return area;
     }},
    {"QPlainTextEdit with the bar",
     [](int height) {
         // Lines stand in for pixels: a height of 50 gives 5 lines and 1000 gives 100. The frame
         // goes because it would make the viewport narrower than the area, which the test
         // compares.
         auto *field = new QPlainTextEdit(QString(u"줄\n"_s).repeated(height / 10));
         field->setFrameShape(QFrame::NoFrame);
         // The pointer is not kept; the test finds the bar again through OverlayScrollBar::of().
         new OverlayScrollBar(field);
         return field;
     }},
};

class ScrollAreaKindTest : public test::WidgetTest, public ::testing::WithParamInterface<AreaKind>
{
protected:
    QAbstractScrollArea *open(int contentHeight)
    {
        QAbstractScrollArea *area = show(GetParam().make(contentHeight));
        // Sheets' areas ask for their content's whole height; the window gives them less.
        area->setFixedSize(kArea);
        m_window->resize(kArea);
        test::settleEvents();
        return area;
    }

    [[nodiscard]] static bool showsAQtBar(const QAbstractScrollArea *area)
    {
        const QList<QScrollBar *> bars = area->findChildren<QScrollBar *>();
        return std::any_of(bars.begin(), bars.end(), [](const QScrollBar *bar) { return bar->isVisible(); });
    }
};

TEST_P(ScrollAreaKindTest, KeepsItsContentsWidthWhenItComesToScroll)
{
    // In an area 200 px high, 50 px of content fits and 1000 px has to scroll. The viewport must
    // be 300 px wide in both cases.
    for (const int contentHeight : {50, 1000}) {
        SCOPED_TRACE(contentHeight);
        QAbstractScrollArea *area = open(contentHeight);
        EXPECT_EQ(area->viewport()->width(), kArea.width()) << "no room is taken for a bar";
        EXPECT_FALSE(showsAQtBar(area));
        OverlayScrollBar *bar = OverlayScrollBar::of(area);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->isVisible(), contentHeight > kArea.height()) << "shown only with something to scroll";
        delete area;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ScrollAreaKindTest, ::testing::ValuesIn(kAreaKinds),
                         [](const ::testing::TestParamInfo<AreaKind> &kind) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. "ScrollPane's centred column"
                             // becomes "ScrollPanescentredcolumn", so a new kind has to differ
                             // from the others in its letters, not just in digits or punctuation.
                             QString name = QString::fromLatin1(kind.param.name);
                             name.remove(QRegularExpression(u"[^A-Za-z]"_s));
                             return name.toStdString();
                         });

class OverlayScrollBarTest : public test::WidgetTest
{
protected:
    // A pane of 1,000 px of content over 200 px, with a button along its right edge.
    void SetUp() override
    {
        auto *content = new QWidget;
        content->setMinimumHeight(1000);
        m_edgeButton = new TextButton(u"끝"_s, &AppColorScheme::primary, content);
        // The button covers the last 40 px of the width over the full height of the content, so it
        // lies behind the bar at every scroll position and counts the clicks that get past it.
        m_edgeButton->setGeometry(kArea.width() - 40, 0, 40, 1000);
        QObject::connect(m_edgeButton, &QAbstractButton::clicked, [this] { ++m_edgeClicks; });
        m_pane = show(new ScrollPane(content));
        m_pane->setFixedSize(kArea);
        m_window->resize(kArea);
        test::settleEvents();
        m_bar = OverlayScrollBar::of(m_pane);
    }

    [[nodiscard]] QScrollBar *scroll() const { return m_pane->verticalScrollBar(); }

    test::Pointer m_pointer;
    ScrollPane *m_pane = nullptr;
    OverlayScrollBar *m_bar = nullptr;
    TextButton *m_edgeButton = nullptr;
    int m_edgeClicks = 0;
};

TEST_F(OverlayScrollBarTest, LiesAlongTheEdgeOverTheContentClearOfItsEnds)
{
    ASSERT_NE(m_bar, nullptr);
    EXPECT_EQ(m_bar->geometry(), QRect(kArea.width() - OverlayScrollBar::depth, OverlayScrollBar::defaultEndRoom,
                                       OverlayScrollBar::depth, kArea.height() - 2 * OverlayScrollBar::defaultEndRoom));
    m_bar->setEndRoom(28, 16);
    EXPECT_EQ(m_bar->geometry().top(), 28) << "clear of a rounded corner above";
    // The last pixel inside the bar: 200 - 16 - 1 = 183.
    EXPECT_EQ(m_bar->geometry().bottom(), kArea.height() - 16 - 1);
}

TEST_F(OverlayScrollBarTest, ItsThumbShowsTheShareShownAndWhereItStands)
{
    const int track = m_bar->height();
    // 200 of 1,000 px are shown.
    EXPECT_NEAR(m_bar->thumbRect().height(), track / 5.0, 1);
    EXPECT_EQ(m_bar->thumbRect().top(), 0);
    scroll()->setValue(scroll()->maximum() / 2);
    // Halfway through the scroll range the thumb's middle stands at the track's middle, whatever
    // the thumb's length.
    EXPECT_NEAR(m_bar->thumbRect().center().y(), track / 2.0, 1);
    scroll()->setValue(scroll()->maximum());
    EXPECT_EQ(m_bar->thumbRect().bottom(), track - 1);
}

TEST_F(OverlayScrollBarTest, DraggingTheThumbScrollsTheContentAlong)
{
    const QPoint grab = m_bar->thumbRect().center();
    // The distance the thumb can travel, which is the track less the thumb's own length. Moving
    // through half of it must scroll half the range: of a maximum of 800 (1,000 px less the 200
    // shown) that is 400, give or take 16.
    const int room = m_bar->height() - m_bar->thumbRect().height();
    m_pointer.press(m_bar, grab);
    EXPECT_TRUE(m_bar->isHeld());
    m_pointer.moveTo(grab + QPoint(0, room / 2), 50ms);
    EXPECT_NEAR(scroll()->value(), scroll()->maximum() / 2, scroll()->maximum() / 50);
    // Twice the possible travel, measured from the grab point, so the pointer ends well past the
    // track and the value has to stop at the maximum.
    m_pointer.moveTo(grab + QPoint(0, room * 2), 50ms);
    EXPECT_EQ(scroll()->value(), scroll()->maximum()) << "no further than the end";
    m_pointer.release(0ms);
    EXPECT_FALSE(m_bar->isHeld());
}

TEST_F(OverlayScrollBarTest, OnlyTheThumbTakesThePointer)
{
    // Beside the thumb the edge belongs to the content under it.
    const QPoint belowThumb(m_bar->width() / 2, m_bar->thumbRect().bottom() + 40);
    // Tapping the empty track reaches the button and leaves the content where it is, so the track
    // does not page as an ordinary scroll bar's would.
    m_pointer.tap(m_pane, m_bar->mapTo(m_pane, belowThumb));
    EXPECT_EQ(m_edgeClicks, 1);
    EXPECT_EQ(scroll()->value(), 0);
    m_pointer.tap(m_pane, m_bar->mapTo(m_pane, m_bar->thumbRect().center()));
    // The count is still 1 from the tap before: this second one did not reach the button, although
    // the button lies there too.
    EXPECT_EQ(m_edgeClicks, 1) << "the thumb is the bar's";
}

TEST_F(OverlayScrollBarTest, TheWheelOverItTurnsTheArea)
{
    // Negative notches turn the wheel towards the user, which moves the content on.
    m_pointer.turnWheel(m_pane, -2, m_bar->mapTo(m_pane, m_bar->thumbRect().center()));
    EXPECT_GT(scroll()->value(), 0);
}

TEST_F(OverlayScrollBarTest, WidensUnderThePointerAndDarkensWhileHeld)
{
    const QPoint thumbMiddle = m_bar->thumbRect().center();
    // The thumb's drawn width across its middle: the pixels that differ from the content behind.
    const auto thumbWidth = [&] {
        // The reference point is near the pane's top left corner, away from both the button and
        // the bar.
        const QColor behind = colorAt(m_pane, QPointF(10, 10));
        int width = 0;
        for (int x = 0; x < m_bar->width(); ++x) {
            // The threshold leaves out pixels that barely differ from the content, such as the
            // faint edge of a smoothed outline. Adding 0.5 to x samples the middle of each pixel.
            if (test::colorDistance(colorAt(m_bar, QPointF(x + 0.5, thumbMiddle.y())), behind) > 10)
                ++width;
        }
        return width;
    };
    EXPECT_NEAR(thumbWidth(), OverlayScrollBar::restWidth, 1);
    m_pointer.hover(m_bar);
    // The width is read after the test clock has moved on, so that the widened thumb is measured
    // and not a stage on the way.
    m_clock.advance(300ms);
    EXPECT_TRUE(m_bar->isHovered());
    EXPECT_NEAR(thumbWidth(), OverlayScrollBar::hoverWidth, 1);
    // Both colours come from the same spot, 5 px in from the bar's right edge, so that the press
    // is what differs between them.
    const QColor hovered = colorAt(m_bar, QPointF(m_bar->width() - 5, thumbMiddle.y()));
    m_pointer.press(m_bar, thumbMiddle);
    const QColor held = colorAt(m_bar, QPointF(m_bar->width() - 5, thumbMiddle.y()));
    EXPECT_LT(held.lightness(), hovered.lightness()) << "darker while held, on the light look";
    m_pointer.release(0ms);
}

} // namespace
} // namespace velto
