/*
 * Holds the graph weakly, so a watcher does not prolong its life; watching after it has gone
 * throws.
 */
#include "state/watcher.h"

#include "state/container.h"

namespace velto::state {

Watcher::Watcher(Container &container, QObject *owner) : QObject(owner), m_container(container.m_container) {}

detail::Graph &Watcher::graph() const
{
    const std::shared_ptr<detail::Graph> graph = m_container.lock();
    if (!graph)
        throw std::logic_error("state container is gone");
    return *graph;
}

} // namespace velto::state
