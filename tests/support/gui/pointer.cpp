#include "pointer.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace velto::test {

namespace {

[[nodiscard]] QPoint pointIn(const QWidget *widget, std::optional<QPoint> at)
{
    return at.value_or(widget->rect().center());
}

// A wheel notch, in eighths of a degree.
constexpr int kNotch = 120;

} // namespace

void Pointer::tap(QWidget *widget, std::optional<QPoint> at)
{
    press(widget, pointIn(widget, at));
    release(std::chrono::milliseconds(60));
}

void Pointer::longPress(QWidget *widget, std::chrono::milliseconds hold, const Wait &wait, std::optional<QPoint> at)
{
    press(widget, pointIn(widget, at));
    wait(hold);
    release(hold);
}

void Pointer::drag(QWidget *widget, QPoint from, QPoint to, std::chrono::milliseconds duration, int steps)
{
    press(widget, from);
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps, duration / steps);
    release(std::chrono::milliseconds(0));
}

void Pointer::turnWheel(QWidget *widget, int notches, std::optional<QPoint> at)
{
    const QPoint global = widget->mapToGlobal(pointIn(widget, at));
    m_time += 16;
    // The desktop's wheel goes up the parents until one takes it; Qt passes one sent from here to
    // the first alone.
    QWidget *under = widget->childAt(pointIn(widget, at));
    for (QWidget *target = under != nullptr ? under : widget; target != nullptr;
         target = target->isWindow() ? nullptr : target->parentWidget()) {
        const QPoint local = target->mapFromGlobal(global);
        QWheelEvent event(local, global, QPoint(), QPoint(0, notches * kNotch), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        event.setTimestamp(m_time);
        // Taken: handled and not ignored, as Qt counts it.
        if (QApplication::sendEvent(target, &event) && event.isAccepted())
            return;
    }
}

void Pointer::rest(QWidget *widget, std::optional<QPoint> at)
{
    const QPoint global = widget->mapToGlobal(pointIn(widget, at));
    QWidget *under = widget->childAt(pointIn(widget, at));
    for (QWidget *target = under != nullptr ? under : widget; target != nullptr;
         target = target->isWindow() ? nullptr : target->parentWidget()) {
        QHelpEvent event(QEvent::ToolTip, target->mapFromGlobal(global), global);
        if (QApplication::sendEvent(target, &event) && event.isAccepted())
            return;
    }
}

void Pointer::hover(QWidget *widget)
{
    const QPointF centre = widget->rect().center();
    QEnterEvent event(centre, widget->mapTo(widget->window(), centre), widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &event);
}

void Pointer::moveOver(QWidget *widget, std::optional<QPoint> at)
{
    QWidget *window = widget->window();
    const QPoint point = widget->mapTo(window, pointIn(widget, at));
    QWindow *handle = window->windowHandle();
    if (!window->underMouse()) {
        // Coming into the window, the desktop tells it first, and it tells the widgets under it.
        QEnterEvent entered(point, point, window->mapToGlobal(point));
        QApplication::sendEvent(handle, &entered);
    }
    QTest::mouseMove(handle, point);
}

void Pointer::leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

void Pointer::press(QWidget *widget, QPoint at)
{
    m_origin = widget;
    QWidget *under = widget->childAt(at);
    m_target = under != nullptr ? under : widget;
    m_pressAt = at;
    m_pressGlobal = widget->mapToGlobal(at);
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
}

void Pointer::moveTo(QPoint at, std::chrono::milliseconds after)
{
    m_time += static_cast<unsigned long>(after.count());
    send(QEvent::MouseMove, at, Qt::LeftButton);
}

void Pointer::release(std::chrono::milliseconds after)
{
    m_time += static_cast<unsigned long>(after.count());
    send(QEvent::MouseButtonRelease, m_at, Qt::NoButton);
    // Far apart, so that the next press is never taken for a double click.
    m_time += 1000;
}

void Pointer::send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    if (m_origin == nullptr || m_target == nullptr)
        return;
    m_at = at;
    // The pointer moves on the screen; a widget that moves under it does not take it along.
    const QPoint global = m_pressGlobal + (at - m_pressAt);
    const QPointF local = m_target->mapFromGlobal(global);
    QMouseEvent event(type, local, m_target->window()->mapFromGlobal(global), global, Qt::LeftButton, buttons,
                      Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    event.setTimestamp(m_time);
    QApplication::sendEvent(m_target, &event);
}

} // namespace velto::test
