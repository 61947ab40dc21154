/*
 * Places square tiles by index, row after row, with a side worked out from the grid's width.
 * Setting items first lets the keyed items settle which tiles stay, then takes in new ones, links
 * them for Tab, places them and only then gives the keyboard back. The height reported to the
 * parent's layout comes from the same side as the placing, so the two agree.
 */
#include "keyed_grid.h"

#include <QtMath>

#include <algorithm>

namespace velto {

namespace {
// The side a tile sharing the width asks for before the grid is given one.
constexpr int kPreferredFillSide = 80;
} // namespace

// The column count must be at least 1, since the side, the rows and the placing divide by it.
KeyedGrid::KeyedGrid(int columns, int gap, Sizing sizing, QWidget *parent)
    : QWidget(parent), m_columns(columns), m_gap(gap), m_sizing(sizing)
{
    QSizePolicy policy(sizing == Sizing::fill ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                       QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void KeyedGrid::setColumns(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    updateGeometry();
    // Placed here too, because no resize event comes when the grid's size stays the same.
    place();
}

void KeyedGrid::setItems(QList<KeyedItem> items)
{
    m_tiles = m_items.update(std::move(items));
    for (QWidget *tile : std::as_const(m_tiles)) {
        if (tile->parentWidget() != this)
            tile->setParent(this);
        tile->show();
    }
    // Tiles need to be in the grid by now, as setTabOrder links only widgets of the same window.
    for (qsizetype index = 1; index < m_tiles.size(); ++index)
        QWidget::setTabOrder(m_tiles.at(index - 1), m_tiles.at(index));
    updateGeometry();
    place();
    m_items.restoreFocus();
}

int KeyedGrid::preferredSide() const
{
    if (m_sizing == Sizing::fill)
        return kPreferredFillSide;
    int side = 0;
    for (const QWidget *tile : m_tiles)
        side = std::max({side, tile->sizeHint().width(), tile->sizeHint().height()});
    return side;
}

double KeyedGrid::sideAt(int width) const
{
    if (m_sizing == Sizing::fill)
        return std::max(0.0, (width - m_gap * (m_columns - 1)) / double(m_columns));
    // Whole pixels, so that the tiles stand exactly their gap apart.
    const int fitting = (width - (m_columns - 1) * m_gap) / m_columns;
    // At width 100 with 3 columns and a gap of 10, the side is at most 80 / 3 = 26. Gaps wider
    // than the grid give 0, not a negative side.
    return std::clamp(fitting, 0, preferredSide());
}

QSize KeyedGrid::sizeHint() const
{
    const int width = m_columns * preferredSide() + (m_columns - 1) * m_gap;
    return {width, heightForWidth(width)};
}

QSize KeyedGrid::minimumSizeHint() const
{
    // The height follows the width through heightForWidth.
    return {0, 0};
}

int KeyedGrid::heightForWidth(int width) const
{
    // Rounds up, so a row only partly filled counts: 7 tiles in 3 columns give 9 / 3 = 3 rows.
    const auto rows = static_cast<int>((m_tiles.size() + m_columns - 1) / m_columns);
    if (rows == 0)
        return 0;
    return qCeil(rows * sideAt(width) + (rows - 1) * m_gap);
}

void KeyedGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void KeyedGrid::place()
{
    const double side = this->side();
    for (qsizetype index = 0; index < m_tiles.size(); ++index) {
        const auto column = static_cast<int>(index % m_columns);
        const auto row = static_cast<int>(index / m_columns);
        const QPointF at(column * (side + m_gap), row * (side + m_gap));
        // Each position is worked out from the unrounded side, so rounding errors do not add up
        // along a row.
        m_tiles.at(index)->setGeometry(QRectF(at, QSizeF(side, side)).toRect());
    }
}

} // namespace velto
