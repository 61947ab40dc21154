#include "long_press.h"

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
    connect(m_hold, &QTimer::timeout, this, &LongPress::pressed);
    widget->installEventFilter(this);
}

bool LongPress::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            m_pressAt = press->position();
            m_hold->start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
        }
        break;
    }
    case QEvent::MouseMove:
        // A pointer that wanders off is a drag or a scroll, not a hold.
        if (m_hold->isActive() && (static_cast<QMouseEvent *>(event)->position() - m_pressAt).manhattanLength() >
                                      QApplication::startDragDistance())
            m_hold->stop();
        break;
    case QEvent::UngrabMouse: // a sideways drag took the press over
    case QEvent::MouseButtonRelease:
        m_hold->stop();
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
