/*
 * Paints the two thumbs on a layer above the wheel, each as a shadow with a bordered circle on
 * top. Places and the disc's colour are read from the square and the bar at every paint, so
 * whoever changes the colour has to update this widget too.
 */
#include "wheel_thumbs.h"

#include "hue_bar.h"
#include "saturation_value_box.h"
#include "theme/elevation.h"

#include <QPainter>
#include <QRadialGradient>

namespace velto {

namespace {

// A thumb's shadow, a disc faded out across the blur radius on either side of its edge.
void paintShadow(QPainter &painter, QPointF centre, double radius)
{
    const SoftShadow &thumb = elevations::thumb;
    const double outer = radius + thumb.blurRadius;
    QRadialGradient shadow(centre, outer);
    const QColor dark = thumb.color;
    QColor clear = dark;
    // Same colour at zero alpha, so only the opacity changes along the fade.
    clear.setAlpha(0);
    // With a radius of 11 and a blur of 4, say, the disc is solid up to 7 and clear at 15, so the
    // first stop is 7 / 15.
    shadow.setColorAt((radius - thumb.blurRadius) / outer, dark);
    shadow.setColorAt(1, clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(centre, outer, outer);
}

void paintRing(QPainter &painter, QPointF centre, double diameter, const QBrush &fill)
{
    // The pen is centred on the outline, so half the border lies outside it: a diameter of 22
    // gives a radius of 9.5, and 1.5 more reaches 11.
    const double radius = (diameter - WheelThumbs::border) / 2;
    painter.setPen(QPen(Qt::white, WheelThumbs::border));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

WheelThumbs::WheelThumbs(SaturationValueBox *box, HueBar *bar, QWidget *parent)
    : QWidget(parent), m_box(box), m_bar(bar)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WheelThumbs::paintEvent(QPaintEvent *)
{
    const SaturationValueBox *box = m_box.data();
    const HueBar *bar = m_bar.data();
    const QWidget *wheel = parentWidget();
    // The pointers turn null once the square or the bar is deleted.
    if (box == nullptr || bar == nullptr || wheel == nullptr)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // mapTo() needs an ancestor, so the place goes through the common parent, then pos() is taken
    // off to reach this widget's own pixels.
    const QPointF disc = box->mapTo(wheel, box->thumbCentre()) - QPointF(pos());
    paintShadow(painter, disc, discSize / 2);
    paintRing(painter, disc, discSize, box->color().toColor());

    // thumbLeft() is the ring's left edge, so half the ring's size leads back to its centre.
    const QPointF ring =
        bar->mapTo(wheel, QPointF(bar->thumbLeft() + ringSize / 2, bar->height() / 2.0)) - QPointF(pos());
    paintShadow(painter, ring, ringSize / 2);
    paintRing(painter, ring, ringSize, Qt::NoBrush);
}

} // namespace velto
