/*
 * Passes a node's new values and failures to its graph, which marks dependents, wakes waiters and
 * plans retries.
 */
#include "state/node.h"

#include "state/graph.h"

namespace velto::state::detail {

NodeBase::NodeBase(Graph &graph, const DefinitionBase &definition)
    : m_container(graph), m_key(definition.key()), m_name(definition.name()), m_options(definition.options())
{
}

NodeBase::~NodeBase() = default;

void NodeBase::addWaiter(std::coroutine_handle<> waiter)
{
    m_waiters.push_back(waiter);
}

void NodeBase::publish()
{
    // Held back until compute returns; recompute then calls changed once, however often this ran
    // meanwhile.
    if (m_computing)
        m_changedWhileComputing = true;
    else
        m_container.changed(*this);
}

void NodeBase::succeeded()
{
    // The next failure counts as the first again, so its delay comes from retryDelay(0).
    m_retries = 0;
    m_retryTimer.cancel();
}

void NodeBase::failedIn(std::exception_ptr error, const Ref &run)
{
    m_container.failed(*this, std::move(error), run);
}

} // namespace velto::state::detail
