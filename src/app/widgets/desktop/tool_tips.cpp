/*
 * Watches the whole application's events and keeps one bubble at a time, for the widget that asked
 * for a tip or got the keyboard's focus. showFor() replaces and places the bubble; hide() closes
 * it and forgets its owner. A tooltip event it answers is consumed, while other events go on to
 * their widgets.
 */
#include "tool_tips.h"

#include "focus_ring.h"
#include "tool_tip_bubble.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QScreen>
#include <QWidget>

namespace velto {

ToolTips::ToolTips(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

ToolTips::~ToolTips()
{
    hide();
}

QWidget *ToolTips::shown() const
{
    return m_bubble;
}

bool ToolTips::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget == nullptr || widget == m_bubble)
        return false;
    switch (event->type()) {
    case QEvent::ToolTip:
        if (widget->toolTip().isEmpty())
            return false;
        showFor(widget);
        // Consumed, or Qt would go on to show its own tooltip as well.
        return true;
    case QEvent::FocusIn:
        if (isKeyboardFocus(static_cast<QFocusEvent *>(event)->reason()) && !widget->toolTip().isEmpty())
            showFor(widget);
        return false;
    case QEvent::Enter:
        // The pointer came to something else: a tip the keyboard's focus brought up goes with it.
        if (m_owner != nullptr && widget != m_owner && !m_owner->isAncestorOf(widget) &&
            (m_bubble == nullptr || !m_bubble->isAncestorOf(widget)))
            hide();
        return false;
    case QEvent::Leave:
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        if (widget == m_owner)
            hide();
        return false;
    default:
        return false;
    }
}

void ToolTips::showFor(QWidget *owner)
{
    // The same item asking again keeps its bubble instead of closing and reopening it.
    if (owner == m_owner && m_bubble != nullptr)
        return;
    hide();
    m_owner = owner;
    auto *bubble = new ToolTipBubble(owner->toolTip(), owner);
    m_bubble = bubble;
    // Below the item, centred on it; above it where the screen would cut it off; always on screen.
    const QRect item(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    const QSize size = bubble->size();
    const QRect screen = owner->screen()->availableGeometry();
    QPoint place(item.center().x() - size.width() / 2, item.bottom() + 1 + gap);
    // With the screen's bottom at 1079, an item from 1040 to 1070 and a bubble 24 high, below
    // would start at 1079 and end too low, so it goes to 1040 - 8 - 24 = 1008.
    if (place.y() + size.height() > screen.bottom())
        place.setY(item.top() - gap - size.height());
    // A bubble wider than the screen starts at its left edge: qMax keeps the upper bound from
    // falling below the lower.
    place.setX(qBound(screen.left(), place.x(), qMax(screen.left(), screen.right() + 1 - size.width())));
    bubble->move(place);
    bubble->show();
}

void ToolTips::hide()
{
    if (ToolTipBubble *const shown = m_bubble.data())
        shown->close();
    // Closing deletes the bubble only later, so the pointer is cleared here; shown() would
    // otherwise still return it.
    m_bubble = nullptr;
    m_owner = nullptr;
}

} // namespace velto
