/*
 * Maps the bar's width onto the hue and back, for picking and for placing the thumb, and paints
 * the hues as a gradient.
 */
#include "hue_bar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

HueBar::HueBar(QWidget *parent) : PickerArea(parent)
{
    setObjectName(u"wheel-hue"_s);
    setAccessibleName(u"색상"_s);
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

HsvColor HueBar::colorAt(QPointF place) const
{
    // Clamped, so a drag past an end stays at that end: in a 300-pixel bar x = 150 gives 179.95
    // and x = -20 gives 0.
    return color().withHue(std::clamp(place.x() / width(), 0.0, 1.0) * maxHue);
}

QPointF HueBar::placeOf(const HsvColor &shown) const
{
    return {shown.hue / maxHue * width(), height() / 2.0};
}

void HueBar::paintEvent(QPaintEvent *)
{
    QLinearGradient hues(0, 0, width(), 0);
    // Stops 60 degrees apart are enough, as fully saturated colours change linearly in RGB between
    // them.
    for (int sixth = 0; sixth <= 6; ++sixth)
        hues.setColorAt(sixth / 6.0, HsvColor{1, sixth * 60.0, 1, 1}.toColor());
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, hues);
    paintFocusRing(painter);
}

} // namespace velto
