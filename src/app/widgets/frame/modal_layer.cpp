#include "modal_layer.h"

#include "modal_route.h"
#include "navigator.h"
#include "route_keys.h"
#include "theme/theme_scope.h"
#include "widgets/desktop/input_composition.h"
#include "widgets/desktop/reading_order.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace velto {

ModalLayer::ModalLayer(ModalRoute *route, QWidget *content) : m_route(route), m_content(content)
{
    setFocusPolicy(Qt::StrongFocus);
    content->setParent(this);
    InputComposition::watch();
    connect(qApp, &QApplication::focusChanged, this, &ModalLayer::keepFocus);
}

ModalLayer::~ModalLayer()
{
    // The focus leaves the content while QWidget's part of it goes, after this one is gone.
    disconnect(qApp, nullptr, this, nullptr);
}

void ModalLayer::keepFocus(QWidget *old, QWidget *now)
{
    // A control inside that lets go of the focus (an applied field, one that went) leaves it with
    // the layer, not with nothing: Escape and Tab still reach the sheet or dialog.
    if (now != nullptr || old == nullptr || !isAncestorOf(old) || focusPolicy() == Qt::NoFocus || !isVisible())
        return;
    if (window()->isActiveWindow() && Navigator::isInFront(this))
        setFocus(Qt::OtherFocusReason);
}

void ModalLayer::setScrim(double presence)
{
    m_scrim = presence;
    update();
}

bool ModalLayer::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest)
        m_route->place(geometry());
    return QWidget::event(event);
}

void ModalLayer::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), withOpacity(themeOf(this)->colorScheme.scrim, scrimOpacity * m_scrim));
}

void ModalLayer::mousePressEvent(QMouseEvent *event)
{
    // Clicks on the content that nothing in it took end here too; only the scrim dismisses.
    event->accept();
    if (event->button() == Qt::LeftButton && !m_content->geometry().contains(event->position().toPoint()))
        m_route->dismiss();
}

void ModalLayer::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        m_route->dismiss();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (QAbstractButton *const primary = enterButtonIn(m_content);
            primary != nullptr && !event->modifiers().testFlag(Qt::ShiftModifier)) {
            event->accept();
            if (primary->isEnabled() && !InputComposition::watch().isTypingEnter(QApplication::focusWidget()))
                primary->click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

bool ModalLayer::focusNextPrevChild(bool next)
{
    // Tab goes round the sheet or dialog alone.
    focusNextInReadingOrder(this, next);
    return true;
}

} // namespace velto
