/*
 * Lays keyed widgets out in rows, as words fill a paragraph. setItems takes the widgets that
 * KeyedItems returns for the new list, and arrange walks them in order, either moving them or only
 * working out their height. heightForWidth and resizeEvent share that walk, so the height a layout
 * is told agrees with the placing at the same width.
 */
#include "wrap_row.h"

namespace velto {

WrapRow::WrapRow(int gap, int rowGap, QWidget *parent) : QWidget(parent), m_gap(gap), m_rowGap(rowGap)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrapRow::setItems(QList<KeyedItem> items)
{
    m_items = m_keyed.update(std::move(items));
    for (QWidget *item : std::as_const(m_items)) {
        if (item->parentWidget() != this)
            item->setParent(this);
        // A child added to a parent already on screen stays hidden until shown.
        item->show();
    }
    updateGeometry();
    // Placed here as well, because a new list at an unchanged size brings no resize event.
    arrange(width(), true);
    m_keyed.restoreFocus();
}

QSize WrapRow::sizeHint() const
{
    int width = 0;
    for (const QWidget *item : m_items)
        width += item->sizeHint().width() + (width > 0 ? m_gap : 0);
    return {width, heightForWidth(width)};
}

QSize WrapRow::minimumSizeHint() const
{
    // The height follows the width through heightForWidth; a minimum of one item per row would
    // hold the whole column that tall at any width.
    QSize largest;
    for (const QWidget *item : m_items)
        largest = largest.expandedTo(item->sizeHint());
    return largest;
}

int WrapRow::heightForWidth(int width) const
{
    return arrange(width, false);
}

void WrapRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

int WrapRow::arrange(int width, bool place) const
{
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (QWidget *item : m_items) {
        const QSize size = item->sizeHint().expandedTo(item->minimumSize());
        // An item wider than the row stays at x 0 instead of leaving an empty row above it. At
        // width 100 and gap 8, items of 60 and 40 would end at 108, so the second wraps.
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += rowHeight + m_rowGap;
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(x, y, size.width(), size.height());
        x += size.width() + m_gap;
        rowHeight = qMax(rowHeight, size.height());
    }
    return y + rowHeight;
}

} // namespace velto
