#pragma once

class QWidget;

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

// The state graph the views of a window read. The root view puts it on itself; a dialog or sheet
// opened from a widget alone (showThemeEditDialog(context)) finds it from there, since routes open
// inside the root view.
void setStateScope(QWidget *root, state::Container &container);

// The graph of the nearest root view around the widget. Throws std::logic_error when there is
// none: a view that needs the graph was put where no root view stands.
[[nodiscard]] state::Container &stateOf(const QWidget *widget);

} // namespace velto
