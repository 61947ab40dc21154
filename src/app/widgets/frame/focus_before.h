#pragma once

#include <QPointer>
#include <QWidget>

namespace velto {

// Where the keyboard was when something took it over (a sheet, a dialog, the guided tour), and
// whether the keyboard had put it there, so that it can be given back as it was when that goes.
struct FocusBefore {
    // The focus widget now, unless it lies inside `taker` (which already holds the focus).
    [[nodiscard]] static FocusBefore now(const QWidget *taker = nullptr);

    QPointer<QWidget> widget;
    bool byKeyboard = false;
};

} // namespace velto
