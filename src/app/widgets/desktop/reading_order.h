#pragma once

#include <QList>

class QWidget;

namespace velto {

// The controls under `root` that Tab stops at, in the order a reader meets them: a container's
// children by rows from the top, those side by side from the left, and each container's stops
// together. Qt's own chain follows the order widgets were made in, which a screen that rebuilds
// its parts (or adds its title bar's buttons last) scrambles.
[[nodiscard]] QList<QWidget *> tabStopsInReadingOrder(const QWidget *root);

// Moves the focus to the stop under `root` after (or before) the focused one, round the ring; the
// first (or last) stop when the focus is outside. False when `root` holds no stop.
bool focusNextInReadingOrder(const QWidget *root, bool next);

} // namespace velto
