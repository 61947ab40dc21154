/*
 * Turns drags, pinches, trackpad zooms, the wheel and keys into a new position and zoom of the
 * background. All of them end in step, which works out the next background with afterGesture,
 * stores it and emits `changed` if anything differs. step does not touch m_layer: the drawn
 * picture follows when the owner answers with showBackground. Zooms are measured from m_startZoom,
 * so each zooming input sets it before its first step.
 */
#include "background_preview.h"

#include "mini_month.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/photo/calendar_photo_layer.h"

#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kHeightShare = 0.82;
constexpr double kRadius = 16;
// A wheel notch (120 eighths of a degree) or a key zooms this much; a touchpad's finer steps
// zoom by their share of it.
constexpr double kNotchZoom = 1.1;
constexpr double kNotch = 120;
// An arrow key moves the picture this far of the preview's width or height.
constexpr double kKeyStep = 0.05;

} // namespace

BackgroundPreview::BackgroundPreview(const QString &id, QWidget *parent)
    : QWidget(parent), m_layer(new CalendarPhotoLayer({}, std::nullopt, new MiniMonth, kRadius, this))
{
    setObjectName(id + u"-preview"_s);
    setAccessibleName(u"배경 미리보기"_s);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Without the grab Qt sends no pinch to event(); the touch attribute above lets the raw
    // touches reach the widget in the first place.
    grabGesture(Qt::PinchGesture);
    makeFocusable(this, Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Leaves m_dragFrom and m_startZoom alone, so the owner can answer each `changed` in the middle of
// a gesture and the gesture goes on.
void BackgroundPreview::showBackground(const CalendarBackground &background, const QString &file)
{
    m_background = background;
    m_layer->setBackground(background);
    m_layer->setFile(file);
}

CalendarBackground BackgroundPreview::afterGesture(const CalendarBackground &background, QSizeF size, QPointF moved,
                                                   double startZoom, double scale)
{
    // Half the preview's width is one unit of alignment. In a preview 400 wide, a move of 20 to
    // the right takes 20 / 200 = 0.1 off alignX at zoom 1, and 0.05 at zoom 2. The size and the
    // zoom are divisors and must not be 0.
    const double zoom = background.zoom;
    CalendarBackgroundChanges changes{
        .alignX = background.alignX - moved.x() / (size.width() / 2) / zoom,
        .alignY = background.alignY - moved.y() / (size.height() / 2) / zoom,
    };
    // With a scale of 1 the zoom is left out of the changes, so a plain move keeps the current
    // zoom and does not fall back to startZoom. Otherwise a start of 1.5 and a scale of 1.2 ask
    // for 1.8.
    if (scale != 1.0)
        changes.zoom = startZoom * scale;
    return background.copyWith(changes);
}

int BackgroundPreview::heightForWidth(int width) const
{
    return qRound(width * kHeightShare);
}

QSize BackgroundPreview::sizeHint() const
{
    // Takes the height from the same rule as the layout does: 400 wide gives 328.
    return {400, heightForWidth(400)};
}

void BackgroundPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Room around the picture for the focus ring.
    const int ring = qCeil(focusRingWidth + focusRingGap);
    m_layer->setGeometry(rect().adjusted(ring, ring, -ring, -ring));
}

void BackgroundPreview::step(QPointF moved, double scale)
{
    const CalendarBackground next = afterGesture(m_background, size(), moved, m_startZoom, scale);
    // At the end of a range the copy comes back unchanged, and pushing further sends no signals.
    if (next == m_background)
        return;
    // Stored before the signal: a slot may call showBackground at once, and storing afterwards
    // would overwrite the owner's answer.
    m_background = next;
    Q_EMIT changed(next);
}

void BackgroundPreview::zoomBy(double scale)
{
    // Each call starts from the zoom reached so far, so calls multiply: two notches from 1.0 give
    // 1.1, then 1.21.
    m_startZoom = m_background.zoom;
    step({}, scale);
}

void BackgroundPreview::pinch(const QPinchGesture &gesture)
{
    switch (gesture.state()) {
    case Qt::GestureStarted:
        // The first finger may already have begun a drag through its mouse events. It is dropped
        // here, or both would move the picture.
        m_dragFrom.reset();
        m_pinching = true;
        m_startZoom = m_background.zoom;
        [[fallthrough]];
    case Qt::GestureUpdated:
        // The two arguments count differently: the movement is the part since the last event,
        // added to the current position, while the scale is the total since the start, applied to
        // m_startZoom.
        step(gesture.centerPoint() - gesture.lastCenterPoint(), gesture.totalScaleFactor());
        break;
    // Finished and cancelled end alike: what the pinch has reached so far stays.
    default:
        m_pinching = false;
        break;
    }
}

void BackgroundPreview::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pinching) {
        event->ignore();
        return;
    }
    m_dragFrom = event->position();
    m_startZoom = m_background.zoom;
    setCursor(Qt::ClosedHandCursor);
}

void BackgroundPreview::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragFrom || m_pinching)
        return;
    const QPointF at = event->position();
    step(at - *m_dragFrom, 1.0);
    // Moved along with the pointer, so each step gets the distance since the last event. Measured
    // from the press, earlier distances would be added again.
    m_dragFrom = at;
}

void BackgroundPreview::mouseReleaseEvent(QMouseEvent *)
{
    m_dragFrom.reset();
    setCursor(Qt::OpenHandCursor);
}

void BackgroundPreview::wheelEvent(QWheelEvent *event)
{
    // A wheel turn without Ctrl, or one with no vertical part, is ignored and goes on to the
    // parent, which can scroll with it.
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    // The power makes small steps add up to a notch: 120 gives 1.1, -120 gives 1 / 1.1, and 30
    // gives about 1.024, four of which make 1.1 again.
    zoomBy(qPow(kNotchZoom, event->angleDelta().y() / kNotch));
}

bool BackgroundPreview::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture) {
        auto *gestures = static_cast<QGestureEvent *>(event);
        // gesture() gives null when the event carries no pinch; the event then goes on to the base
        // class.
        if (auto *pinching = static_cast<QPinchGesture *>(gestures->gesture(Qt::PinchGesture))) {
            pinch(*pinching);
            gestures->accept(pinching);
            return true;
        }
    }
    if (event->type() == QEvent::NativeGesture) {
        const auto *gesture = static_cast<QNativeGestureEvent *>(event);
        switch (gesture->gestureType()) {
        case Qt::BeginNativeGesture:
            m_startZoom = m_background.zoom;
            m_pinch = 1.0;
            return true;
        case Qt::ZoomNativeGesture:
            // Each native event brings just its own increment, so m_pinch gathers the total that
            // step expects: 0.1 twice gives 1.21, and a start zoom of 1.5 becomes 1.815.
            m_pinch *= 1.0 + gesture->value();
            step({}, m_pinch);
            return true;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

void BackgroundPreview::keyPressEvent(QKeyEvent *event)
{
    QPointF moved;
    switch (event->key()) {
    case Qt::Key_Left:
        // A key moves by pixels as a drag does: 5% of a width of 400 is 20, or 0.1 of alignX at
        // zoom 1.
        moved = {-width() * kKeyStep, 0};
        break;
    case Qt::Key_Right:
        moved = {width() * kKeyStep, 0};
        break;
    case Qt::Key_Up:
        moved = {0, -height() * kKeyStep};
        break;
    case Qt::Key_Down:
        moved = {0, height() * kKeyStep};
        break;
    case Qt::Key_Plus:
    // On many keyboards + is Shift and =, so the bare key zooms in as well.
    case Qt::Key_Equal:
        zoomBy(kNotchZoom);
        return;
    case Qt::Key_Minus:
        zoomBy(1 / kNotchZoom);
        return;
    default:
        // Passed on, so keys without a meaning here still work for the widgets around.
        QWidget::keyPressEvent(event);
        return;
    }
    step(moved, 1.0);
}

void BackgroundPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Draws just the ring's shape, 3 pixels rounder than the picture's corners; the picture is
    // painted by the child layer.
    shape.addRoundedRect(QRectF(rect()), kRadius + 3, kRadius + 3);
    paintFocusRing(painter, *this, shape);
}

} // namespace velto
