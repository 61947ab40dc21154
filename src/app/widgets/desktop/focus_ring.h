#pragma once

#include <Qt>

class QPainter;
class QPainterPath;
class QWidget;

namespace velto {

// The ring that shows which control the keyboard is on: 2 px in the colour set's focus colour
// (secondaryAccent) along the control's shape, drawn just inside it so that nothing clips it, with
// a line of the page's colour inside it that keeps it apart from a fill of a like colour. Only
// focus from the keyboard shows it: a click, or a window handing its first control the focus on
// opening, is no reason to.
inline constexpr double focusRingWidth = 2.0;
inline constexpr double focusRingGap = 1.5;

// Makes a drawn control one that Tab reaches and that remembers whether its focus came from the
// keyboard. Qt::StrongFocus lets a click focus it too, for a control the arrow keys then adjust
// (a wheel, a slider); a button takes Qt::TabFocus, so that pressing it leaves the focus where it
// was.
void makeFocusable(QWidget *control, Qt::FocusPolicy policy);

// Whether the control has focus that the keyboard gave it.
[[nodiscard]] bool showsFocusRing(const QWidget &control);

// Gives the control the focus back from code (a sheet that closed, a view built anew), with its
// ring when the keyboard had put the focus there. No key moved it, so no tooltip comes with it.
void returnFocus(QWidget &control, bool withRing);

// The ring along `shape`, in the control's pixels, while showsFocusRing().
void paintFocusRing(QPainter &painter, const QWidget &control, const QPainterPath &shape);

// Whether focus that came for this reason came from the keyboard.
[[nodiscard]] constexpr bool isKeyboardFocus(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

} // namespace velto
