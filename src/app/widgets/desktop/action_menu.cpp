#include "action_menu.h"

#include "theme/theme_scope.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// Where a span `length` long starts beside the span `from` .. `to`: at `from` when it ends inside
// `limit`, else ending at `to` when it starts inside, and in any case kept within the limit.
[[nodiscard]] int placeAlong(int from, int to, int length, int limitStart, int limitEnd)
{
    int start = from;
    if (from + length > limitEnd && to - length >= limitStart)
        start = to - length;
    return std::max(limitStart, std::min(start, limitEnd - length));
}

} // namespace

ActionMenu::ActionMenu(const QList<QAction *> &actions, QWidget *owner) : QMenu(owner), m_owner(owner)
{
    setObjectName(u"action-menu"_s);
    setTheme(this, *themeOf(owner));
    addActions(actions);
}

QPoint ActionMenu::place(const QRect &anchor, QSize menu, const QRect &window)
{
    const int x = placeAlong(anchor.left(), anchor.left() + anchor.width(), menu.width(), window.left(),
                             window.left() + window.width());
    const int y = placeAlong(anchor.top() + anchor.height(), anchor.top(), menu.height(), window.top(),
                             window.top() + window.height());
    return {x, y};
}

void ActionMenu::openAt(const QPoint &at)
{
    popup(place(QRect(at, QSize(0, 0)), sizeHint(), m_owner->window()->geometry()));
}

void ActionMenu::openBelow(const QWidget *anchor)
{
    popup(place(QRect(anchor->mapToGlobal(QPoint()), anchor->size()), sizeHint(), m_owner->window()->geometry()));
}

} // namespace velto
