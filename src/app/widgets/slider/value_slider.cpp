#include "value_slider.h"

#include "theme/theme_scope.h"
#include "widgets/desktop/accessible_role.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/desktop/pressable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace velto {

namespace {

constexpr double kThumb = 16;
constexpr double kTrack = 4;
constexpr int kHeight = 28;
constexpr double kKeyStep = 0.01;
constexpr double kPageStep = 0.1;

} // namespace

ValueSlider::ValueSlider(double value, QWidget *parent) : QWidget(parent), m_value(std::clamp(value, 0.0, 1.0))
{
    makeFocusable(this, Qt::StrongFocus);
    setAccessibleRole(this, QAccessible::Slider);
    setCursor(Qt::PointingHandCursor);
}

void ValueSlider::setValue(double value)
{
    const double clamped = std::clamp(value, 0.0, 1.0);
    if (clamped == m_value)
        return;
    m_value = clamped;
    update();
}

QSize ValueSlider::sizeHint() const
{
    return {160, kHeight};
}

double ValueSlider::trackLeft() const
{
    return kThumb / 2;
}

double ValueSlider::trackWidth() const
{
    return std::max(0.0, width() - kThumb);
}

double ValueSlider::valueAt(double x) const
{
    if (trackWidth() <= 0)
        return m_value;
    return std::clamp((x - trackLeft()) / trackWidth(), 0.0, 1.0);
}

void ValueSlider::moveTo(double value)
{
    const double clamped = std::clamp(value, 0.0, 1.0);
    if (clamped == m_value)
        return;
    m_value = clamped;
    update();
    Q_EMIT valueMoved(m_value);
}

void ValueSlider::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(Pressable::disabledOpacity);
    const double middle = height() / 2.0;
    const QRectF track(trackLeft(), middle - kTrack / 2, trackWidth(), kTrack);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.chipFill);
    painter.drawRoundedRect(track, kTrack / 2, kTrack / 2);
    const double thumbX = trackLeft() + trackWidth() * m_value;
    painter.setBrush(colors.accent);
    painter.drawRoundedRect(QRectF(track.left(), track.top(), thumbX - track.left(), kTrack), kTrack / 2, kTrack / 2);
    const QRectF thumb(thumbX - kThumb / 2, middle - kThumb / 2, kThumb, kThumb);
    painter.drawEllipse(thumb);
    QPainterPath ring;
    ring.addEllipse(thumb.adjusted(-3, -3, 3, 3));
    paintFocusRing(painter, *this, ring);
}

void ValueSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    Q_EMIT dragStarted();
    moveTo(valueAt(event->position().x()));
}

void ValueSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        moveTo(valueAt(event->position().x()));
}

void ValueSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    moveTo(valueAt(event->position().x()));
    m_dragging = false;
    Q_EMIT dragEnded();
}

void ValueSlider::keyPressEvent(QKeyEvent *event)
{
    double step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        step = -kKeyStep;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        step = kKeyStep;
        break;
    case Qt::Key_PageDown:
        step = -kPageStep;
        break;
    case Qt::Key_PageUp:
        step = kPageStep;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    Q_EMIT dragStarted();
    moveTo(m_value + step);
    Q_EMIT dragEnded();
}

} // namespace velto
