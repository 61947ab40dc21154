/*
 * Checks that a cross fade hides a sudden change of look. The fade is started on the window before
 * the change, keeps the old picture on top and lets it fade while the clock runs. Once its time is
 * over, the picture has to be gone from the window.
 */
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/cross_fade.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

class CrossFadeTest : public test::WidgetTest
{
protected:
    // A plain widget filled with its palette's window colour.
    QWidget *showFilled(const QColor &color)
    {
        auto *filled = new QWidget;
        // Without this a plain child widget would not paint its palette's window colour.
        filled->setAutoFillBackground(true);
        filled->setFixedSize(60, 40);
        paint(filled, color);
        return show(filled);
    }

    static void paint(QWidget *widget, const QColor &color)
    {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, color);
        widget->setPalette(palette);
    }
};

TEST_F(CrossFadeTest, TheOldPictureFadesIntoTheNewOne)
{
    QWidget *shown = showFilled(Qt::red);
    // Has to come before the repaint, as the old look is what it keeps.
    crossFade(m_window.get(), std::chrono::milliseconds(200));
    paint(shown, Qt::blue);
    test::settleEvents();
    EXPECT_EQ(colorAt(shown, {30, 20}), QColor(Qt::red)) << "the old look, whole, at first";
    m_clock.advance(std::chrono::milliseconds(100));
    const QColor halfway = colorAt(shown, {30, 20});
    EXPECT_GT(halfway.red(), 60);
    EXPECT_GT(halfway.blue(), 60) << "the new look is drawn beneath as the old one fades";
    // Makes 250 ms in all, past the 200 ms of the fade.
    m_clock.advance(std::chrono::milliseconds(150));
    EXPECT_EQ(colorAt(shown, {30, 20}), QColor(Qt::blue));
    EXPECT_EQ(m_window->findChildren<QWidget *>().size(), 1) << "the picture is gone";
}

} // namespace
} // namespace velto
