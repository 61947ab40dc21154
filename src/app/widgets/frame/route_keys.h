#pragma once

class QAbstractButton;
class QWidget;

// What a page, sheet or dialog does with the keyboard, marked on its controls so that every route
// does it one way: where the focus goes when it opens, and which button Enter presses.
namespace velto {

// Marks the control that has the keyboard when its page, sheet or dialog opens, so that what the
// user types first goes into it (a name field, the first field of a form). Without one the route's
// frame takes the focus: Escape closes a sheet or dialog at once and Tab leads into it.
void setOpeningFocus(QWidget *control);
// The marked control inside `content` that can take the focus now, or none.
[[nodiscard]] QWidget *openingFocusIn(const QWidget *content);

// Marks the button Enter presses anywhere in its sheet or dialog: the primary action ("완료",
// "담기", "확인"). Controls that take Enter themselves keep it: a focused button presses itself, a
// multi-line field starts a new line, a field that submits on its own does so. Disabled, it takes
// the Enter and does nothing.
void setEnterButton(QAbstractButton *button);
// The marked button inside `content` that is shown, enabled or not, or none.
[[nodiscard]] QAbstractButton *enterButtonIn(const QWidget *content);

} // namespace velto
