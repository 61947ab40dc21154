/*
 * Renders a scrolled column of cards with its overlay bar at rest, hovered and held, and saves
 * each state through saveRenders. For every look it is given, the callback has scrolledColumn
 * build a new window, scroll it, put the pointer in place and grab the picture. The one assertion
 * is that a picture came out; how it looks is left to the eye.
 */
#include "support/gui/pointer.h"
#include "support/gui/reduced_motion.h"
#include "support/gui/render_look.h"
#include "support/settle.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/panel.h"
#include "widgets/scroll/overlay_scroll_bar.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

enum class ThumbState { rest, hovered, held };

// A page's column of thirty cards scrolled to its middle, its bar in the given state.
[[nodiscard]] QImage scrolledColumn(const test::RenderLook &look, ThumbState state)
{
    // The window is local and owns the column and cards through its layout, so they go when the
    // function returns. The picture is returned by value and outlives them.
    QWidget window;
    setTheme(&window, look.theme());
    window.setAutoFillBackground(true);
    auto *column = new ScrollPane(ScrollPane::Height::content);
    column->column()->setContentsMargins(16, 16, 16, 16);
    column->column()->setSpacing(8);
    for (int index = 1; index <= 30; ++index) {
        auto *card = new Panel({});
        auto *inCard = new QVBoxLayout(card);
        inCard->setContentsMargins(16, 14, 16, 14);
        inCard->addWidget(new TextView(u"항목 %1"_s.arg(index), textLooks::noticeMessage));
        column->column()->addWidget(card);
    }
    auto *fill = new QVBoxLayout(&window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(column);
    window.resize(look.size);
    window.show();
    test::settleEvents();
    // The maximum is known once the layout has settled; set any earlier, the value would be cut to
    // a range that is not final.
    column->verticalScrollBar()->setValue(column->verticalScrollBar()->maximum() / 2);
    OverlayScrollBar *bar = OverlayScrollBar::of(column);
    test::Pointer pointer;
    // Held includes hovered: the pointer moves onto the bar first and then presses the thumb.
    if (state != ThumbState::rest)
        pointer.hover(bar);
    if (state == ThumbState::held)
        pointer.press(bar, bar->thumbRect().center());
    test::settleEvents();
    QImage picture = window.grab().toImage();
    // The press ends after the picture is taken, while the bar still exists.
    if (state == ThumbState::held)
        pointer.release(std::chrono::milliseconds(0));
    return picture;
}

TEST(ScrollRender, AScrolledColumnWithItsBarAtRestUnderThePointerAndHeld)
{
    // Stays in force for all the renders below; scrolledColumn advances no clock between moving
    // the pointer and grabbing the picture.
    const test::ReducedMotion reducedMotion;
    const std::pair<ThumbState, QString> states[] = {
        {ThumbState::rest, u"scrolled-column"_s},
        {ThumbState::hovered, u"scrolled-column-hovered"_s},
        {ThumbState::held, u"scrolled-column-held"_s},
    };
    for (const auto &[state, name] : states) {
        // Clang 14 captures no structured binding but through an initializer.
        test::saveRenders(name, [state = state](const test::RenderLook &look) {
            const QImage picture = scrolledColumn(look, state);
            EXPECT_FALSE(picture.isNull());
            return picture;
        });
    }
}

} // namespace
} // namespace velto
