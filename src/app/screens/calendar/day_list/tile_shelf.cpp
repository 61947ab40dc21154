/*
 * Passes tiles from one body to the next: restock() opens the new body, then each entry tries
 * take() and the tile it ends up with goes back in through put().
 */
#include "tile_shelf.h"

namespace velto {

void TileShelf::restock()
{
    // Spares nobody took are forgotten here; the shelf does not delete them.
    m_spare = std::exchange(m_shown, {});
}

QWidget *TileShelf::take(const TileInputs &inputs)
{
    const auto found = m_spare.constFind(inputs.event.id);
    // The pointer is null once the tile was destroyed with its old body.
    if (found == m_spare.constEnd() || found->tile.isNull() || !(found->inputs == inputs))
        return nullptr;
    QWidget *tile = found->tile;
    m_spare.erase(found);
    return tile;
}

void TileShelf::put(TileInputs inputs, QWidget *tile)
{
    QString id = inputs.event.id;
    m_shown.insert(std::move(id), {.inputs = std::move(inputs), .tile = tile});
}

} // namespace velto
