#pragma once

#include <QWidget>

namespace velto {

// A child a cell shows only sometimes: made by `make` when first wanted, deleted when no longer
// wanted, so a cell of a plain day holds no widgets for marks it does not draw. Returns the child,
// null when unwanted; a new child stays hidden until the cell has placed it (`showPlaced`).
template <typename W>
void dropChild(W *&slot)
{
    delete slot;
    slot = nullptr;
}

template <typename W, typename Make>
W *keepChild(W *&slot, bool wanted, Make make)
{
    if (!wanted) {
        dropChild(slot);
        return nullptr;
    }
    if (slot == nullptr) {
        slot = make();
        // The cell places it next: shown unplaced, Qt would first size it to its hint.
        slot->setAttribute(Qt::WA_Resized);
    }
    return slot;
}

// Shows a child once the cell has set it up and placed it. Shown before, each of its changes and
// its move would reach it at once as events and repaints, and its text would be laid out at a
// width it never has.
inline void showPlaced(QWidget *child)
{
    if (child->isHidden())
        child->show();
}

} // namespace velto
