/*
 * Hangs a reference to the container on a widget as a child object, which dies with that widget,
 * and finds it by climbing from a widget through its parents until one carries it.
 */
#include "state_scope.h"

#include <QObject>
#include <QWidget>

#include <stdexcept>

namespace velto {

namespace {

// Rides on the root view, holding the graph for the views inside it.
class StateScope final : public QObject
{
public:
    StateScope(state::Container &container, QObject *root) : QObject(root), m_container(container) {}

    [[nodiscard]] state::Container &container() const { return m_container; }

private:
    // Not owned: the container must outlive the lookups made through it.
    state::Container &m_container;
};

[[nodiscard]] StateScope *scopeOn(const QWidget *widget)
{
    for (QObject *child : widget->children()) {
        // The class has no Q_OBJECT, which qobject_cast would need.
        if (auto *scope = dynamic_cast<StateScope *>(child))
            return scope;
    }
    return nullptr;
}

} // namespace

void setStateScope(QWidget *root, state::Container &container)
{
    // Left in place, the old scope would still be found first.
    delete scopeOn(root);
    new StateScope(container, root);
}

state::Container &stateOf(const QWidget *widget)
{
    for (const QWidget *at = widget; at != nullptr; at = at->parentWidget()) {
        if (const StateScope *scope = scopeOn(at))
            return scope->container();
    }
    throw std::logic_error("no state container around the widget");
}

} // namespace velto
