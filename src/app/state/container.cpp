#include "state/container.h"

#include "base/qt_scheduler.h"
#include "state/watcher.h"

namespace velto::state {

Container::Container(std::vector<Override> overrides, std::shared_ptr<Scheduler> scheduler)
    : m_container(std::make_shared<detail::Graph>(*this, std::move(overrides),
                                                  scheduler ? std::move(scheduler) : std::make_shared<QtScheduler>()))
{
}

Container::~Container()
{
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

Scheduler &Container::scheduler() const
{
    return m_container->scheduler();
}

} // namespace velto::state
