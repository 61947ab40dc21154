#include "state_scope.h"

#include <QWidget>

#include <stdexcept>

namespace velto {

StateScope::StateScope(state::Container &container, QWidget *host) : QObject(host), m_container(container) {}

state::Container &StateScope::of(const QWidget *widget)
{
    for (const QWidget *around = widget; around != nullptr; around = around->parentWidget()) {
        if (const auto *scope = around->findChild<StateScope *>(QString(), Qt::FindDirectChildrenOnly))
            return scope->m_container;
    }
    throw std::logic_error("velto: a widget outside any state scope asked for the state graph");
}

} // namespace velto
