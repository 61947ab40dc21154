/*
 * Turns the raw mouse events of a widget tree into sideways drags. One object filters the events
 * of the area and its descendants; a left press makes it undecided, and the first move beyond the
 * start distance settles on sideways or vertical until the release or a new press. Positions are
 * global, so it makes no difference which widget delivers an event. Only a sideways drag swallows
 * moves and the release; presses go through to their widget.
 */
#include "sideways_drag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QMouseEvent>

#include <cmath>

namespace velto {

namespace {

[[nodiscard]] std::chrono::milliseconds timeOf(const QInputEvent &event)
{
    return std::chrono::milliseconds(event.timestamp());
}

} // namespace

SidewaysDrag::SidewaysDrag(QWidget *area) : QObject(area)
{
    watch(area);
}

void SidewaysDrag::watch(QObject *object)
{
    // Layouts and other plain objects among the children get no mouse events, so the recursion
    // stops at them.
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject *child : object->children())
        watch(child);
}

void SidewaysDrag::leaveOut(QWidget *child)
{
    child->removeEventFilter(this);
    for (QWidget *inner : child->findChildren<QWidget *>())
        inner->removeEventFilter(this);
}

void SidewaysDrag::letGoOfPress()
{
    // The moves and the release no longer reach them: whatever waits on the press (a long press)
    // learns here that the pointer went elsewhere.
    auto *area = static_cast<QWidget *>(parent());
    // `m_pressed` turns null if the widget was deleted since the press, and then nobody is told.
    // The area itself is the last one told.
    for (QWidget *widget = m_pressed; widget != nullptr; widget = widget->parentWidget()) {
        QEvent ungrab(QEvent::UngrabMouse);
        QCoreApplication::sendEvent(widget, &ungrab);
        if (widget == area)
            break;
    }
}

bool SidewaysDrag::isSamePress(const QMouseEvent &press) const
{
    // The time and the global position stay the same while Qt offers an ignored press to one
    // parent after another; without this check each parent would restart the drag and emit
    // `pressed` again.
    return m_state != State::none && timeOf(press) == m_pressTime && press.globalPosition() == m_pressAt;
}

bool SidewaysDrag::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        watch(static_cast<QChildEvent *>(event)->child());
        return false;
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() != Qt::LeftButton || isSamePress(*press))
            return false;
        m_state = State::undecided;
        m_pressAt = press->globalPosition();
        m_pressTime = timeOf(*press);
        m_pressed = qobject_cast<QWidget *>(watched);
        Q_EMIT pressed(m_pressAt, m_pressTime);
        return false;
    }
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        if (m_state == State::none || m_state == State::vertical || !(move->buttons() & Qt::LeftButton))
            return false;
        const QPointF travelled = move->globalPosition() - m_pressAt;
        if (m_state == State::undecided) {
            // Both axes are added up: with a start distance of 10, a move by (7, 3) stays
            // undecided and one by (8, 3) goes on.
            if (travelled.manhattanLength() <= QApplication::startDragDistance())
                return false;
            // A tie counts as vertical, so (6, 6) is left alone.
            if (std::abs(travelled.y()) >= std::abs(travelled.x())) {
                m_state = State::vertical;
                return false;
            }
            m_state = State::sideways;
            // The button will not see the release and would stay drawn as pressed; raising it this
            // way emits no click.
            if (auto *button = qobject_cast<QAbstractButton *>(m_pressed.data()))
                button->setDown(false);
            letGoOfPress();
            Q_EMIT started();
        }
        Q_EMIT moved(travelled.x(), timeOf(*move));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() != Qt::LeftButton)
            return false;
        // Read before the reset, so that slots of `released` already find `isDragging()` false.
        const bool sideways = m_state == State::sideways;
        m_state = State::none;
        if (sideways)
            Q_EMIT released(release->globalPosition().x() - m_pressAt.x(), timeOf(*release));
        return sideways;
    }
    default:
        return false;
    }
}

} // namespace velto
