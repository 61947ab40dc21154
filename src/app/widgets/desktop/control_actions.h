#pragma once

class QAction;
class QWidget;

namespace velto {

// Gives a drawn control's own actions (QWidget::addAction: what a gesture does, such as starting
// an entry by a swipe) the desktop's three other ways in: a context menu on a right click or the
// menu key, their keys while the control has the focus, and actions that assistive technology
// lists and invokes (QAccessibleActionInterface). A hidden or disabled action is left out of all
// three. Call it again after adding more actions.
void offerActions(QWidget *control);

// Whether the control offers its actions that way.
[[nodiscard]] bool offersActions(const QWidget &control);

} // namespace velto
