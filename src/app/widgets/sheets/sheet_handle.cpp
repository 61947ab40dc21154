/*
 * Turns mouse events on the strip into one drag at a time: a start, any moves, then an end or a
 * cancel. `m_dragging` is set by a left press and gates everything after it, so moves and releases
 * outside a drag report nothing.
 */
#include "sheet_handle.h"

#include "theme/theme_scope.h"
#include "widgets/desktop/accessible_role.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr QSizeF kBar{40, 5};
constexpr double kBarRadius = 3;
constexpr double kBarOpacity = 0.22;
} // namespace

SheetHandle::SheetHandle(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"sheet-handle"_s);
    setAccessibleRole(this, QAccessible::Grip);
    setFixedHeight(stripHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::OpenHandCursor);
    setAccessibleName(u"끌어 내리면 닫혀요"_s);
}

void SheetHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(themeOf(this)->colorScheme.onSurface, kBarOpacity));
    const QRectF bar(QPointF((width() - kBar.width()) / 2, (height() - kBar.height()) / 2), kBar);
    painter.drawRoundedRect(bar, kBarRadius, kBarRadius);
}

void SheetHandle::mousePressEvent(QMouseEvent *event)
{
    // Other buttons are accepted too, which keeps their presses from going on to the parent
    // widget.
    event->accept();
    // A second button while dragging takes the drag over: it ends without effect.
    if (m_dragging) {
        cancel();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    setCursor(Qt::ClosedHandCursor);
    // The strip can travel with the sheet it drags, so a position local to it would shift under a
    // still pointer.
    Q_EMIT dragStarted(event->globalPosition().y(), static_cast<double>(event->timestamp()));
}

void SheetHandle::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (m_dragging)
        Q_EMIT dragMoved(event->globalPosition().y(), static_cast<double>(event->timestamp()));
}

void SheetHandle::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // After a cancel the left button may still be down; its later release is dropped here.
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    // Cleared before the signal: if the receiver hides the strip, hideEvent() must not report a
    // cancel after the end.
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    Q_EMIT dragEnded(event->globalPosition().y(), static_cast<double>(event->timestamp()));
}

void SheetHandle::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A hidden strip may not see the release, so the drag ends here.
    if (m_dragging)
        cancel();
}

void SheetHandle::cancel()
{
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    Q_EMIT dragCancelled();
}

} // namespace velto
