/*
 * Turns pointer movement and arrow keys into signals and moves nothing itself; whoever listens
 * does the reordering. A drag begins once the pointer has gone far enough with the button down,
 * reports each further move through draggedTo and ends with one droppedAt.
 */
#include "option_handle.h"

#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

OptionHandle::OptionHandle(QWidget *parent) : Pressable(parent)
{
    setToolTip(u"끌어서 순서 바꾸기"_s);
    setAccessibleName(u"순서 바꾸기"_s);
    setFixedSize(sizeHint());
    setCursor(Qt::OpenHandCursor);
}

void OptionHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (!isDown())
        return Pressable::mouseMoveEvent(event);
    const QPoint global = event->globalPosition().toPoint();
    // The distance is tested only until the drag begins, so a pointer brought back to the handle
    // goes on being reported.
    if (!m_dragging &&
        (event->position().toPoint() - rect().center()).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!m_dragging)
        setCursor(Qt::ClosedHandCursor);
    m_dragging = true;
    Q_EMIT draggedTo(global);
}

void OptionHandle::mouseReleaseEvent(QMouseEvent *event)
{
    // The flag is saved and cleared first, so the handle is already at rest when droppedAt goes
    // out. A press that never became a drag emits no droppedAt.
    const bool dropped = m_dragging;
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    Pressable::mouseReleaseEvent(event);
    if (dropped)
        Q_EMIT droppedAt(event->globalPosition().toPoint());
}

void OptionHandle::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        // Up gives -1 and Down gives 1; the ends of the list are not known here, so the listener
        // has to check them.
        Q_EMIT stepped(event->key() == Qt::Key_Up ? -1 : 1);
        // Returning here keeps the base class from also acting on the arrow keys.
        return;
    }
    Pressable::keyPressEvent(event);
}

void OptionHandle::paintEvent(QPaintEvent *)
{
    const QColor ink = velto(this).inkMuted;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(2, 4, -2, -4), 10, 10);
    paintStates(painter, shape, ink);
    QRectF box(0, 0, 20, 20);
    box.moveCenter(QRectF(rect()).center());
    paintIcon(painter, Icon::dragHandle, box, ink);
}

} // namespace velto
