/*
 * Captures the focused widget and whether it shows a focus ring; the result is empty without focus
 * or when `taker` has it.
 */
#include "focus_before.h"

#include "widgets/desktop/focus_ring.h"

#include <QApplication>

namespace velto {

FocusBefore FocusBefore::now(const QWidget *taker)
{
    QWidget *const focused = QApplication::focusWidget();
    if (focused == nullptr || (taker != nullptr && (focused == taker || taker->isAncestorOf(focused))))
        return {};
    return {focused, showsFocusRing(*focused)};
}

} // namespace velto
