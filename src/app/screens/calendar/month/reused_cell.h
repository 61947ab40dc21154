#pragma once

#include <QWidget>

#include <utility>

namespace velto {

// A day cell of the wanted kind for a cell factory: `existing` brought up to date when it is one,
// else a new one, so that turning a page or new data does not rebuild the cells.
template <typename Cell, typename... Data>
[[nodiscard]] QWidget *reusedCell(QWidget *existing, Data &&...data)
{
    if (auto *cell = qobject_cast<Cell *>(existing)) {
        cell->setData(std::forward<Data>(data)...);
        return cell;
    }
    return new Cell(std::forward<Data>(data)...);
}

} // namespace velto
