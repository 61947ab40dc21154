/*
 * Lays out widgets as equal squares in rows, with one side length for them all. That side is the
 * largest any item asks for, reduced when a row would not fit the width; sideAt() decides it both
 * for heightForWidth() and for arrange(), so the height asked for and the placing agree. `perRow`
 * must be above 0, since it divides.
 */
#include "square_grid.h"

#include <algorithm>

namespace velto {

SquareGrid::SquareGrid(int perRow, int gap, QWidget *parent) : QWidget(parent), m_perRow(perRow), m_gap(gap)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SquareGrid::setItems(const QList<QWidget *> &items)
{
    for (QWidget *old : std::as_const(m_items)) {
        // An item in both lists stays alive and is only placed anew. A dropped one is hidden at
        // once, as it lives until the deferred deletion.
        if (!items.contains(old)) {
            old->hide();
            old->deleteLater();
        }
    }
    m_items = items;
    for (QWidget *item : items) {
        item->setParent(this);
        // Changing a widget's parent hides it, so a new item has to be shown explicitly.
        item->show();
    }
    // Tab order can only link widgets of the same window, so this waits until the items have their
    // parent.
    for (qsizetype index = 1; index < m_items.size(); ++index)
        QWidget::setTabOrder(m_items.at(index - 1), m_items.at(index));
    updateGeometry();
    // New items may leave the grid's size as it was, and then no resize event would come to place
    // them.
    arrange();
}

int SquareGrid::naturalSide() const
{
    int side = 0;
    for (const QWidget *item : m_items)
        side = std::max({side, item->sizeHint().width(), item->sizeHint().height()});
    return side;
}

int SquareGrid::rows() const
{
    // Rounds up: 7 items at 4 per row make (7 + 3) / 4 = 2 rows, and no items make none.
    return static_cast<int>((m_items.size() + m_perRow - 1) / m_perRow);
}

int SquareGrid::sideAt(int width) const
{
    // With 4 per row, a gap of 8 and a width of 200, (200 - 24) / 4 = 44. A width smaller than the
    // gaps gives a side of 0, not a negative one.
    const int fitting = (width - (m_perRow - 1) * m_gap) / m_perRow;
    return std::clamp(fitting, 0, naturalSide());
}

QSize SquareGrid::sizeHint() const
{
    const int width = m_perRow * naturalSide() + (m_perRow - 1) * m_gap;
    return {width, heightForWidth(width)};
}

QSize SquareGrid::minimumSizeHint() const
{
    // The height follows the width through heightForWidth.
    return {0, 0};
}

int SquareGrid::heightForWidth(int width) const
{
    const int count = rows();
    return count == 0 ? 0 : count * sideAt(width) + (count - 1) * m_gap;
}

void SquareGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void SquareGrid::arrange()
{
    const int side = sideAt(width());
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        const int row = static_cast<int>(index / m_perRow);
        const int column = static_cast<int>(index % m_perRow);
        m_items.at(index)->setGeometry(column * (side + m_gap), row * (side + m_gap), side, side);
    }
}

} // namespace velto
