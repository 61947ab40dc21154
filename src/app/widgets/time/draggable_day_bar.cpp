/*
 * Turns mouse, wheel and key input on an area over the bar into signals carrying new minutes. The
 * input arrives through eventFilter(); a press stays undecided until movement makes it a drag or a
 * release makes it a tap, and both then run takeHold(), dragTo() and letGo() in that order. Wheel
 * and keys go through step() instead. Each minute is worked out from m_range, which changes only
 * in setRange(), so the owner has to answer a signal with it for the bar to follow.
 */
#include "draggable_day_bar.h"

#include "day_bar.h"
#include "models/free_day.h"
#include "widgets/desktop/accessible_role.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/desktop/wheel_manners.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// 6 + 28 = 34 pixels: the room above, the 20 pixel bar and the gap of 8 below it, so the hour
// labels lie outside the area.
constexpr int kAreaHeight = DayBar::topRoom + 28;

// The pointer area over the bar: it takes every press within it and shows the focus ring.
class DragArea final : public QWidget
{
public:
    explicit DragArea(QWidget *parent) : QWidget(parent)
    {
        setObjectName(u"day-bar-drag"_s);
        makeFocusable(this, Qt::StrongFocus);
        setAccessibleRole(this, QAccessible::Slider);
        setCursor(Qt::SizeHorCursor);
        setAccessibleName(u"시간 막대"_s);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        QPainter painter(this);
        paintFocusRing(painter, *this, shape);
    }
};

} // namespace

// The area is created after the bar and therefore lies above it, which lets it receive the
// pointer.
DraggableDayBar::DraggableDayBar(const DayBarRange &range, QWidget *parent)
    : QWidget(parent), m_range(range), m_bar(new DayBar(range.showEndHandle, range.start, range.end, this)),
      m_area(new DragArea(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(m_bar->sizeHint().height());
    m_area->installEventFilter(this);
    adjustedByWheel(m_area);
    m_area->setAccessibleDescription(koreanClock(range.start) + u" – "_s + koreanClock(range.end));
    // Focus given to this widget goes to the area, where the keys are filtered and the ring is
    // painted.
    setFocusProxy(m_area);
}

void DraggableDayBar::setRange(const DayBarRange &range)
{
    if (range == m_range)
        return;
    m_range = range;
    m_bar->setShowEndHandle(range.showEndHandle);
    m_bar->setRange(range.start, range.end);
    m_area->setAccessibleDescription(koreanClock(range.start) + u" – "_s + koreanClock(range.end));
}

void DraggableDayBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_bar->setGeometry(rect());
    m_area->setGeometry(0, 0, width(), kAreaHeight);
}

void DraggableDayBar::takeHold(double x)
{
    // The target is chosen once and held until letGo(), so dragging one knob past the other does
    // not swap them.
    m_picked = pickDayBarTarget(x, width(), m_range);
    // In minutes: a hold at 660 on a range from 600 gives 60. The other targets leave an older
    // value standing, which dayBarMinuteFor() reads only for a move.
    if (m_picked == DragBarTarget::move)
        m_grabOffset = dayBarMinuteAt(x, width()) - m_range.start;
    // With the glide on, the band would trail behind the pointer.
    m_bar->setAnimate(false);
    Q_EMIT targetTaken(*m_picked);
}

void DraggableDayBar::dragTo(double x)
{
    if (!m_picked)
        return;
    // Reported on each pointer move, even when the minute has not changed; setRange() drops an
    // equal range.
    report(*m_picked, dayBarMinuteFor(*m_picked, x, width(), m_range, m_grabOffset));
}

void DraggableDayBar::letGo()
{
    m_picked.reset();
    m_bar->setAnimate(true);
}

void DraggableDayBar::report(DragBarTarget target, int minute)
{
    switch (target) {
    case DragBarTarget::start:
        Q_EMIT startChanged(minute);
        break;
    case DragBarTarget::end:
        Q_EMIT endChanged(minute);
        break;
    case DragBarTarget::move:
        Q_EMIT moved(minute);
        break;
    }
}

void DraggableDayBar::step(DragBarTarget target, int steps)
{
    // m_picked stays untouched, since a notch or a key holds nothing afterwards.
    Q_EMIT targetTaken(target);
    report(target, dayBarStepped(target, m_range, steps));
}

bool DraggableDayBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_area)
        return QWidget::eventFilter(watched, event);
    // True keeps the event from the area; all else, such as its painting, goes on to it.
    return pointerEvent(event) || keyEvent(event);
}

bool DraggableDayBar::pointerEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() != Qt::LeftButton)
            return false;
        // Nothing is taken or reported yet, as the press may still turn out to be an up or down
        // movement.
        m_press = press->position();
        m_downX = press->position().x();
        m_dragging = false;
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_press)
            return false;
        const QPointF at = static_cast<QMouseEvent *>(event)->position();
        if (!m_dragging) {
            const QPointF moved = at - *m_press;
            const int slop = QApplication::startDragDistance();
            // With a distance of 10, a movement of 3 across and 12 down drops the press, so later
            // moves and the release are ignored; 10 across and 4 down starts a drag. Once
            // dragging, the direction is no longer checked.
            if (std::abs(moved.y()) > slop && std::abs(moved.y()) > std::abs(moved.x())) {
                // An up or down drag is no drag of the bar, nor a tap.
                m_press.reset();
                return true;
            }
            if (std::abs(moved.x()) < slop)
                return true;
            m_dragging = true;
            // From where the pointer went down, not where the drag was recognised.
            takeHold(m_downX);
        }
        // Runs for the recognising move too, so the pixels travelled before it are not lost.
        dragTo(at.x());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *release = static_cast<QMouseEvent *>(event);
        if (!m_press || release->button() != Qt::LeftButton)
            return false;
        m_press.reset();
        if (!m_dragging) {
            // A tap takes hold and drags at the same x: on a bar 1440 wide with the start at 600,
            // a tap at 615 sets the start to 615.
            takeHold(release->position().x());
            dragTo(release->position().x());
        }
        letGo();
        return true;
    }
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Without a whole notch nothing is signalled. The target depends on where the pointer is,
        // so over the middle of a wide band the whole range moves.
        if (const int notches = m_notches.take(*wheel))
            step(pickDayBarTarget(wheel->position().x(), width(), m_range), notches);
        // Accepted even without a step, or the event would go on to the parent and could scroll
        // it.
        wheel->accept();
        return true;
    }
    default:
        return false;
    }
}

bool DraggableDayBar::keyEvent(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Other keys return false and keep their usual effect, such as Tab moving the focus.
    const int steps = key->key() == Qt::Key_Right ? 1 : key->key() == Qt::Key_Left ? -1 : 0;
    if (steps == 0)
        return false;
    // Shift takes the end, when it has a knob.
    const bool endWanted = key->modifiers().testFlag(Qt::ShiftModifier) && m_range.showEndHandle;
    step(endWanted ? DragBarTarget::end : DragBarTarget::start, steps);
    return true;
}

} // namespace velto
