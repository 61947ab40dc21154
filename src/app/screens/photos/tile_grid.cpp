#include "tile_grid.h"

#include <QtMath>

namespace velto {

namespace {
// The width a grid asks for before it is given one: tiles of this side.
constexpr int kPreferredSide = 80;
} // namespace

TileGrid::TileGrid(int columns, int gap, QWidget *parent) : QWidget(parent), m_columns(columns), m_gap(gap)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TileGrid::setColumns(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    updateGeometry();
    place();
}

void TileGrid::setTiles(const std::vector<QWidget *> &tiles)
{
    for (QWidget *old : m_tiles) {
        // Later, since a tile often asks for its own removal from inside its click.
        // A tile another widget has taken in meanwhile is no longer the grid's.
        if (old->parent() == this && std::find(tiles.begin(), tiles.end(), old) == tiles.end()) {
            old->hide();
            old->deleteLater();
        }
    }
    m_tiles = tiles;
    for (QWidget *tile : m_tiles) {
        tile->setParent(this);
        tile->show();
    }
    updateGeometry();
    place();
}

QWidget *TileGrid::tile(const QString &key) const
{
    const auto found =
        std::find_if(m_tiles.begin(), m_tiles.end(), [&key](const QWidget *tile) { return tile->objectName() == key; });
    return found == m_tiles.end() ? nullptr : *found;
}

double TileGrid::sideAt(int width) const
{
    return std::max(0.0, (width - m_gap * (m_columns - 1)) / double(m_columns));
}

int TileGrid::heightForWidth(int width) const
{
    const auto rows = static_cast<int>((m_tiles.size() + m_columns - 1) / m_columns);
    if (rows == 0)
        return 0;
    return qCeil(rows * sideAt(width) + (rows - 1) * m_gap);
}

QSize TileGrid::sizeHint() const
{
    const int width = m_columns * kPreferredSide + (m_columns - 1) * m_gap;
    return {width, heightForWidth(width)};
}

void TileGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void TileGrid::place()
{
    const double side = this->side();
    for (std::size_t index = 0; index < m_tiles.size(); ++index) {
        const auto column = static_cast<int>(index % m_columns);
        const auto row = static_cast<int>(index / m_columns);
        const QPointF at(column * (side + m_gap), row * (side + m_gap));
        m_tiles[index]->setGeometry(QRectF(at, QSizeF(side, side)).toRect());
    }
}

} // namespace velto
