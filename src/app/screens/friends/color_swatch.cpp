/*
 * Paints one round colour choice as a checkable button, where checked means the friend's present
 * colour. nextCheckState does nothing, so a click is reported but does not move the mark; the
 * owner does that with setChecked.
 */
#include "color_swatch.h"

#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kCurrent = 44;
constexpr double kOther = 38;
constexpr double kRing = 3;
constexpr double kGlow = 2;
constexpr double kGlowOpacity = 0.45;
} // namespace

ColorSwatch::ColorSwatch(const QColor &color, bool current, QWidget *parent) : Pressable(parent), m_color(color)
{
    setObjectName(u"friend-color-"_s + QString::number(color.rgba()));
    setAccessibleName(u"색 고르기"_s);
    setCheckable(true);
    setChecked(current);
    setFixedSize(side, side);
}

void ColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    QPainterPath shape;
    // The states are painted over the full 48-pixel circle, not just over the smaller disc.
    shape.addEllipse(centre, side / 2.0, side / 2.0);
    painter.setPen(Qt::NoPen);
    if (isCurrent()) {
        const double radius = kCurrent / 2;
        painter.setBrush(withOpacity(m_color, kGlowOpacity));
        // The glow's radius is 22 + 2 = 24, exactly half the side, so a larger kGlow would be cut
        // off at the widget's edge.
        painter.drawEllipse(centre, radius + kGlow, radius + kGlow);
        painter.setBrush(m_color);
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(QPen(themeOf(this)->scaffoldBackground, kRing));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path: at a radius of 22 - 1.5 = 20.5 the ring covers 19 to 22
        // and ends flush with the disc.
        painter.drawEllipse(centre, radius - kRing / 2, radius - kRing / 2);
    } else {
        painter.setBrush(m_color);
        painter.drawEllipse(centre, kOther / 2, kOther / 2);
    }
    paintStates(painter, shape, themeOf(this)->colorScheme.onSurface);
}

} // namespace velto
