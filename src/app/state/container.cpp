/*
 * Fronts the state graph: the container owns it, forwards invalidation to it and closes it on
 * destruction. Code that may outlast the container goes through freshIn with a weak handle.
 */
#include "state/container.h"

#include "base/qt_scheduler.h"
#include "state/watcher.h"

namespace velto::state {

// Without a scheduler given, a QtScheduler is made for this container.
Container::Container(std::vector<Override> overrides, std::shared_ptr<Scheduler> scheduler)
    : m_container(std::make_shared<detail::Graph>(*this, std::move(overrides),
                                                  scheduler ? std::move(scheduler) : std::make_shared<QtScheduler>()))
{
}

Container::~Container()
{
    // Closed explicitly, because another shared handle may keep the graph alive past this point.
    m_container->close();
}

void Container::invalidate(const ProviderBase &provider)
{
    m_container->invalidate(provider.definition());
}

Watcher *Container::watcher(QObject *owner)
{
    return new Watcher(*this, owner);
}

detail::NodeBase &Container::freshIn(const std::weak_ptr<detail::Graph> &graph,
                                     const detail::DefinitionBase &definition)
{
    // Only while the container lives: it keeps the graph, and with it the node, after this returns.
    const std::shared_ptr<detail::Graph> alive = graph.lock();
    // Two cases end here: the graph is gone, or it is still held somewhere but already closing.
    if (!alive || alive->closing())
        throw OutdatedComputation("the container ended");
    return alive->fresh(definition);
}

Scheduler &Container::scheduler() const
{
    return m_container->scheduler();
}

} // namespace velto::state
