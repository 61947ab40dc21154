#include "state/container.h"

#include "base/qt_scheduler.h"
#include "state/watcher.h"

namespace velto::state {

Container::Container(std::vector<Override> overrides, std::shared_ptr<Scheduler> scheduler)
    : m_graph(std::make_shared<detail::Graph>(*this, std::move(overrides),
                                              scheduler ? std::move(scheduler) : std::make_shared<QtScheduler>()))
{
}

Container::~Container()
{
    m_graph->close();
}

void Container::invalidate(const ProviderBase &provider)
{
    m_graph->invalidate(provider.definition());
}

Watcher *Container::watcher(QObject *owner)
{
    return new Watcher(*this, owner);
}

Scheduler &Container::scheduler() const
{
    return m_graph->scheduler();
}

} // namespace velto::state
