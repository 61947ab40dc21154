#pragma once

#include <QObject>

class QWidget;

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

// Hands the state graph to everything a window shows, so that a sheet opened from any widget
// reads and writes the same holders as the screen that opened it. One lives on the window's root
// view; tests put one on their window.
class StateScope final : public QObject
{
    Q_OBJECT

public:
    StateScope(state::Container &container, QWidget *host);

    // The state graph of the window the widget is in. Throws std::logic_error when no widget around
    // it holds one: a screen shown outside a root view is a programming error.
    [[nodiscard]] static state::Container &of(const QWidget *widget);

private:
    state::Container &m_container;
};

} // namespace velto
