#include "long_press.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

namespace velto {

LongPress::LongPress(QWidget *widget, Ways ways)
    : QObject(widget), m_widget(widget), m_ways(ways), m_hold(new QTimer(this))
{
    m_hold->setSingleShot(true);
    connect(m_hold, &QTimer::timeout, this, &LongPress::held);
    widget->installEventFilter(this);
}

void LongPress::held()
{
    m_swallowing = true;
    // A button held down would take the release for a click, or a move back over it for a new press.
    if (auto *button = qobject_cast<QAbstractButton *>(m_widget))
        button->setDown(false);
    Q_EMIT pressed();
}

bool LongPress::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            m_swallowing = false;
            m_pressAt = press->position();
            m_hold->start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_swallowing)
            return true;
        // A pointer that wanders off is a drag or a scroll, not a hold.
        if (m_hold->isActive() && (static_cast<QMouseEvent *>(event)->position() - m_pressAt).manhattanLength() >
                                      QApplication::startDragDistance())
            m_hold->stop();
        break;
    case QEvent::MouseButtonRelease:
        m_hold->stop();
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_swallowing) {
            m_swallowing = false;
            return true;
        }
        break;
    case QEvent::UngrabMouse: // a sideways drag took the press over
        m_hold->stop();
        m_swallowing = false;
        break;
    case QEvent::ContextMenu:
        m_hold->stop();
        if (m_ways == Ways::holdOnly)
            return false;
        Q_EMIT pressed();
        return true;
    default:
        break;
    }
    return false;
}

} // namespace velto
