#include "nav_tab_button.h"

#include "unread_badge.h"

#include <QEvent>

namespace velto {

NavTabButton::NavTabButton(NavTab tab, QWidget *parent) : Pressable(parent), m_tab(tab)
{
    setAccessibleName(tab.label());
    if (tab == NavTab::social)
        m_badge = new UnreadBadge(this);
}

NavTabButton::~NavTabButton()
{
    // It may stand on the bar, which outlives the tab.
    delete m_badge;
}

UnreadBadge *NavTabButton::badge() const
{
    return m_badge;
}

void NavTabButton::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    // A selected label may be wider, and a badge after it moves along.
    placeBadge();
    update();
}

void NavTabButton::setUnread(int count)
{
    UnreadBadge *const shown = m_badge.data();
    if (shown == nullptr)
        return;
    shown->setCount(count);
    placeBadge();
}

void NavTabButton::resizeEvent(QResizeEvent *event)
{
    Pressable::resizeEvent(event);
    placeBadge();
}

void NavTabButton::moveEvent(QMoveEvent *event)
{
    Pressable::moveEvent(event);
    placeBadge();
}

void NavTabButton::changeEvent(QEvent *event)
{
    Pressable::changeEvent(event);
    UnreadBadge *const shown = m_badge.data();
    if (shown == nullptr)
        return;
    // Once the tab is on its bar, the badge goes onto the bar too, above the tabs.
    if (QWidget *const bar = parentWidget(); event->type() == QEvent::ParentChange && bar != nullptr) {
        shown->setParent(bar);
        shown->setVisible(shown->count() > 0);
    }
    // A new font moves the label, and the badge with it.
    if (event->type() == QEvent::FontChange)
        shown->fitToText();
    placeBadge();
}

QPoint NavTabButton::overCorner(const QRectF &glyph)
{
    constexpr int kOverlap = 8;
    constexpr int kAbove = 6;
    constexpr int kClearOfEdge = 4;
    return {qRound(glyph.right()) - kOverlap, qMax(kClearOfEdge, qRound(glyph.top()) - kAbove)};
}

void NavTabButton::placeBadge()
{
    // A hidden badge is placed when it gets something to show.
    UnreadBadge *const shown = m_badge.data();
    if (shown == nullptr || shown->count() == 0)
        return;
    const QPoint place = badgePlace();
    shown->move(shown->parentWidget() == this ? place : mapToParent(place));
    shown->raise();
}

} // namespace velto
