/*
 * Draws a slider and turns pointer positions into values, leaving range, value and signals to
 * QAbstractSlider. thumbX() maps the value to the thumb's centre for painting, and valueAt() maps
 * a pointer position back. A left press sets the slider down, moves count only while it is down,
 * and the release ends the drag.
 */
#include "value_slider.h"

#include "theme/theme_scope.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/desktop/wheel_manners.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace velto {

namespace {

constexpr double kThumb = 20;
constexpr double kTrack = 4;
constexpr int kHeight = 32;

} // namespace

ValueSlider::ValueSlider(QWidget *parent) : QAbstractSlider(parent)
{
    setOrientation(Qt::Horizontal);
    makeFocusable(this, Qt::StrongFocus);
    adjustedByWheel(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QSize ValueSlider::sizeHint() const
{
    return {200, kHeight};
}

QSize ValueSlider::minimumSizeHint() const
{
    return {qCeil(kThumb * 3), kHeight};
}

double ValueSlider::thumbX() const
{
    const double span = maximum() - minimum();
    const double share = span > 0 ? (value() - minimum()) / span : 0;
    // The centre travels from half a thumb inside one end to half a thumb inside the other, so the
    // thumb is never cut off: at width 220 and range 0 to 100, value 25 stands at 10 + 0.25 * 200
    // = 60.
    return kThumb / 2 + share * (width() - kThumb);
}

int ValueSlider::valueAt(double x) const
{
    // The inverse of thumbX(): at width 220, x = 60 gives (60 - 10) / 200 = 0.25. Positions past
    // the ends are held to 0 and 1, and the floor of 1 keeps the divisor positive when the slider
    // is no wider than its thumb.
    const double share = qBound(0.0, (x - kThumb / 2) / qMax(1.0, width() - kThumb), 1.0);
    return minimum() + qRound(share * (maximum() - minimum()));
}

void ValueSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Down comes before the value, so that the jump to the pointer already counts as part of the
    // drag and sends sliderMoved after sliderPressed.
    setSliderDown(true);
    setValue(valueAt(event->position().x()));
    event->accept();
}

void ValueSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!isSliderDown()) {
        event->ignore();
        return;
    }
    setValue(valueAt(event->position().x()));
    event->accept();
}

void ValueSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (isSliderDown())
        setSliderDown(false);
    event->accept();
}

void ValueSlider::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.38);
    const double middle = height() / 2.0;
    const double left = kThumb / 2;
    const double right = width() - kThumb / 2;
    const double x = thumbX();
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.velto.ringTrack);
    painter.drawRoundedRect(QRectF(left, middle - kTrack / 2, right - left, kTrack), kTrack / 2, kTrack / 2);
    painter.setBrush(theme.velto.accent);
    // The filled part ends at the thumb's centre, so the thumb covers its rounded end.
    painter.drawRoundedRect(QRectF(left, middle - kTrack / 2, x - left, kTrack), kTrack / 2, kTrack / 2);
    const QRectF thumb(x - kThumb / 2, middle - kThumb / 2, kThumb, kThumb);
    painter.drawEllipse(thumb);
    QPainterPath shape;
    // The ring's outline runs 3 px outside the thumb.
    shape.addEllipse(thumb.adjusted(-3, -3, 3, 3));
    paintFocusRing(painter, *this, shape);
}

} // namespace velto
