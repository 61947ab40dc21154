/*
 * Turns presses, drags and arrow keys into colours. Each comes down to a place that pick() gives
 * to the subclass's colorAt(), then stores and announces. Arrow keys also need the way back,
 * placeOf(), to start from where the current colour stands.
 */
#include "picker_area.h"

#include "widgets/desktop/accessible_role.h"
#include "widgets/desktop/focus_ring.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace velto {

PickerArea::PickerArea(QWidget *parent) : QWidget(parent)
{
    makeFocusable(this, Qt::StrongFocus);
    setAccessibleRole(this, QAccessible::Slider);
    setCursor(Qt::CrossCursor);
}

// Emits nothing, so an owner can pass a colour in from within its picked() handler.
void PickerArea::setColor(const HsvColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void PickerArea::paintFocusRing(QPainter &painter) const
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    // Qualified, because the member of the same name hides the free function.
    velto::paintFocusRing(painter, *this, shape);
}

void PickerArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    pick(event->position());
}

void PickerArea::mouseMoveEvent(QMouseEvent *event)
{
    // A move event has no button() of its own; buttons() tells what is held.
    if ((event->buttons() & Qt::LeftButton) == 0) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    pick(event->position());
}

void PickerArea::keyPressEvent(QKeyEvent *event)
{
    QPointF move;
    switch (event->key()) {
    case Qt::Key_Left:
        move = QPointF(-step().x(), 0);
        break;
    case Qt::Key_Right:
        move = QPointF(step().x(), 0);
        break;
    case Qt::Key_Up:
        move = QPointF(0, -step().y());
        break;
    case Qt::Key_Down:
        move = QPointF(0, step().y());
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // The step may lead outside the area, for instance left from x = 0, so colorAt() has to clamp.
    pick(placeOf(m_color) + move);
}

void PickerArea::pick(QPointF place)
{
    const HsvColor next = colorAt(place);
    setColor(next);
    // Emitted even when the colour came out the same, as at an edge.
    Q_EMIT picked(next);
}

} // namespace velto
