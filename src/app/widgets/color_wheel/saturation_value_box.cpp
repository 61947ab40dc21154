/*
 * Maps a place in the square to saturation and value and back, and paints the same mapping as two
 * gradients laid over each other. The hue comes from the colour held by the base class, so a new
 * hue repaints the square.
 */
#include "saturation_value_box.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

SaturationValueBox::SaturationValueBox(QWidget *parent) : PickerArea(parent)
{
    setObjectName(u"wheel-sv"_s);
    setAccessibleName(u"채도와 밝기"_s);
    setFixedHeight(boxHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

HsvColor SaturationValueBox::colorAt(QPointF place) const
{
    const double saturation = std::clamp(place.x() / width(), 0.0, 1.0);
    // Widget y grows downwards while value grows upwards, hence the inversion: at a height of 180,
    // y = 45 gives 0.75.
    const double value = 1.0 - std::clamp(place.y() / height(), 0.0, 1.0);
    return color().withSaturationValue(saturation, value);
}

QPointF SaturationValueBox::placeOf(const HsvColor &shown) const
{
    return {shown.saturation * width(), (1.0 - shown.value) * height()};
}

void SaturationValueBox::paintEvent(QPaintEvent *)
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    QLinearGradient saturation(0, 0, width(), 0);
    saturation.setColorAt(0, Qt::white);
    saturation.setColorAt(1, HsvColor{1, color().hue, 1, 1}.toColor());
    QLinearGradient value(0, 0, 0, height());
    value.setColorAt(0, Qt::transparent);
    value.setColorAt(1, Qt::black);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, saturation);
    // Black goes over the saturation layer to darken it by the value. For pure red, halfway across
    // and halfway down, (255, 128, 128) becomes about (128, 64, 64), which is saturation 0.5 and
    // value 0.5.
    painter.fillPath(shape, value);
    paintFocusRing(painter);
}

} // namespace velto
