#include "widgets/desktop/reading_order.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace velto {
namespace {

[[nodiscard]] bool isTabStop(const QWidget *widget, const QWidget *root)
{
    return (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr && widget->isEnabled() &&
           widget->isVisibleTo(root);
}

// Whether two widgets stand in one row: the middle of each lies within the height of the other (a
// button as tall as a field and its label together stands in the field's row, not the label's).
[[nodiscard]] bool shareARow(const QWidget *a, const QWidget *b)
{
    const QRect first = a->geometry();
    const QRect second = b->geometry();
    const auto within = [](int y, const QRect &box) { return y >= box.top() && y <= box.bottom(); };
    return within(first.center().y(), second) && within(second.center().y(), first);
}

// The shown child widgets of `parent` by rows from the top (a row is those that stand in one row
// with its first), each row from the left.
[[nodiscard]] QList<QWidget *> childrenByRows(const QWidget *parent, const QWidget *root)
{
    QList<QWidget *> children;
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child != nullptr && !child->isWindow() && child->isVisibleTo(root))
            children.append(child);
    }
    std::stable_sort(children.begin(), children.end(), [](const QWidget *a, const QWidget *b) {
        return a->geometry().center().y() < b->geometry().center().y();
    });
    for (qsizetype start = 0; start < children.size();) {
        qsizetype end = start + 1;
        while (end < children.size() && shareARow(children.at(start), children.at(end)))
            ++end;
        std::stable_sort(children.begin() + start, children.begin() + end,
                         [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        start = end;
    }
    return children;
}

void collectStops(const QWidget *parent, const QWidget *root, QList<QWidget *> &stops)
{
    for (QWidget *child : childrenByRows(parent, root)) {
        if (isTabStop(child, root))
            stops.append(child);
        collectStops(child, root, stops);
    }
}

} // namespace

QList<QWidget *> tabStopsInReadingOrder(const QWidget *root)
{
    QList<QWidget *> stops;
    collectStops(root, root, stops);
    return stops;
}

bool focusNextInReadingOrder(const QWidget *root, bool next)
{
    const QList<QWidget *> stops = tabStopsInReadingOrder(root);
    if (stops.isEmpty())
        return false;
    // A control that hands its focus to an inner one (a field's line edit) counts as that one.
    QWidget *focused = QApplication::focusWidget();
    qsizetype at = -1;
    for (const QWidget *walk = focused; walk != nullptr && walk != root && at < 0; walk = walk->parentWidget())
        at = stops.indexOf(walk);
    const qsizetype count = stops.size();
    const qsizetype target = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace velto
