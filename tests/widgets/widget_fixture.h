#pragma once

#include "support/gui/animation_clock.h"
#include "theme/theme_scope.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace velto::test {

// The largest difference of two colours in any channel, alpha included: 0 for the same colour.
[[nodiscard]] int colorDistance(const QColor &a, const QColor &b);

// A window in the light or dark morning look holding the control under test, with animations on
// virtual time.
class WidgetTest : public ::testing::Test
{
public:
    [[nodiscard]] static AppTheme lightTheme();
    [[nodiscard]] static AppTheme darkTheme();

protected:
    // Puts the widget into the window at the top left, shows it and lets it lay itself out.
    template <typename T>
    T *show(T *widget, const AppTheme &theme = lightTheme())
    {
        place(widget, theme);
        return widget;
    }

    // The window as drawn now, in logical pixels.
    [[nodiscard]] QImage picture() const;
    // The colour drawn at a point of the widget.
    [[nodiscard]] QColor colorAt(const QWidget *widget, QPointF point) const;

    AnimationClock m_clock;
    std::unique_ptr<QWidget> m_window = std::make_unique<QWidget>();

private:
    void place(QWidget *widget, const AppTheme &theme);
};

} // namespace velto::test
