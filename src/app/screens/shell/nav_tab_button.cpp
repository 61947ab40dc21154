#include "nav_tab_button.h"

#include "unread_badge.h"

#include <QEvent>

namespace velto {

NavTabButton::NavTabButton(NavTab tab, QWidget *parent) : QAbstractButton(parent), m_tab(tab)
{
    setAccessibleName(tab.label());
    setCursor(Qt::PointingHandCursor);
    if (tab == NavTab::social)
        m_badge = new UnreadBadge(this);
}

void NavTabButton::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    placeBadge();
    update();
}

void NavTabButton::setUnread(int count)
{
    if (m_badge == nullptr)
        return;
    m_badge->setCount(count);
    placeBadge();
}

void NavTabButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    if (m_badge != nullptr)
        placeBadge();
}

void NavTabButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    // A new font moves the label, and the badge with it.
    if (event->type() == QEvent::FontChange && m_badge != nullptr) {
        m_badge->resize(m_badge->sizeHint());
        placeBadge();
    }
}

} // namespace velto
