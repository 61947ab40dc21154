#include "modal_layer.h"

#include "modal_route.h"
#include "theme/theme_scope.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace velto {

ModalLayer::ModalLayer(ModalRoute *route, QWidget *content) : m_route(route), m_content(content)
{
    setFocusPolicy(Qt::StrongFocus);
    content->setParent(this);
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
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    m_route->dismiss();
}

bool ModalLayer::focusNextPrevChild(bool next)
{
    // The next widget in the window's focus chain that lies inside the layer; the chain is a ring.
    QWidget *from = focusWidget() != nullptr ? focusWidget() : this;
    for (QWidget *candidate = next ? from->nextInFocusChain() : from->previousInFocusChain(); candidate != from;
         candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain()) {
        const bool tabbable = (candidate->focusPolicy() & Qt::TabFocus) != 0 && candidate->isEnabled() &&
                              candidate->isVisibleTo(this) && candidate != this;
        if (tabbable && isAncestorOf(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

} // namespace velto
