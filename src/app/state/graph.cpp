#include "state/graph.h"

#include "base/scheduler.h"
#include "state/listener.h"
#include "state/override.h"
#include "state/ref.h"
#include "state/retry_policy.h"

#include <QtDebug>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace velto::state::detail {

Graph::Graph(Container &container, std::vector<Override> overrides, std::shared_ptr<Scheduler> scheduler)
    : m_container(container), m_scheduler(std::move(scheduler))
{
    for (Override &entry : overrides)
        m_overrides.insert_or_assign(entry.key(), entry.maker());
}

Graph::~Graph()
{
    close();
}

NodeBase &Graph::fresh(const DefinitionBase &definition)
{
    NodeBase &found = node(definition);
    ensureFresh(found);
    return found;
}

NodeBase &Graph::node(const DefinitionBase &definition)
{
    if (m_closing)
        throw std::logic_error(std::string("state container is closing; cannot read ") + definition.name());
    NodeKey key = definition.key();
    if (const auto found = m_nodes.find(key); found != m_nodes.end())
        return *found->second;
    std::unique_ptr<NodeBase> made = make(definition);
    NodeBase &result = *made;
    m_nodes.emplace(std::move(key), std::move(made));
    considerDisposal(result);
    return result;
}

std::unique_ptr<NodeBase> Graph::make(const DefinitionBase &definition)
{
    const NodeKey key = definition.key();
    if (const auto found = m_overrides.find(key); found != m_overrides.end())
        return found->second(*this, definition);
    if (key.key != nullptr) {
        if (const auto family = m_overrides.find(NodeKey{key.id, nullptr}); family != m_overrides.end())
            return family->second(*this, definition);
    }
    return definition.make(*this);
}

void Graph::ensureFresh(NodeBase &node)
{
    // Computing, or checking its sources: reaching it again means a cycle (asynchronous providers
    // can close one by watching after an await).
    if (node.m_computing || node.m_checking)
        throw std::logic_error(std::string("state provider depends on itself: ") + node.name());
    if (node.m_freshness == Freshness::check) {
        node.m_checking = true;
        try {
            // Its sources first, in the order it read them; stop as soon as one changed for it,
            // since the new computation may not read the rest at all.
            for (NodeBase *source : node.m_run->sources()) {
                ensureFresh(*source);
                if (node.m_freshness == Freshness::dirty)
                    break;
            }
        } catch (...) {
            node.m_checking = false;
            throw;
        }
        node.m_checking = false;
        if (node.m_freshness == Freshness::check)
            node.m_freshness = Freshness::clean;
    }
    if (node.m_freshness == Freshness::dirty)
        recompute(node);
}

void Graph::recompute(NodeBase &node)
{
    if (!std::exchange(node.m_retrying, false))
        node.m_retries = 0;
    node.m_retryTimer.cancel();
    endRun(node);
    auto run = std::make_shared<Ref>(*this, node);
    node.m_run = run;
    node.m_freshness = Freshness::clean;
    ++node.m_generation;
    node.m_computing = true;
    try {
        node.compute(*run);
    } catch (...) {
        node.m_computing = false;
        throw;
    }
    node.m_computing = false;
    if (std::exchange(node.m_changedWhileComputing, false))
        changed(node);
}

void Graph::endRun(NodeBase &node)
{
    if (const std::shared_ptr<Ref> run = std::exchange(node.m_run, nullptr))
        run->end();
}

void Graph::invalidate(const DefinitionBase &definition)
{
    if (const auto found = m_nodes.find(definition.key()); found != m_nodes.end())
        invalidate(*found->second);
}

void Graph::invalidate(NodeBase &node)
{
    markDirty(node);
    scheduleEndOfTurn();
}

void Graph::invalidateMembers(const NodeKey &family)
{
    for (const auto &[key, node] : m_nodes) {
        if (key.id == family.id)
            markDirty(*node);
    }
    scheduleEndOfTurn();
}

void Graph::changed(NodeBase &node)
{
    wakeWaiters(node);
    // A copy: a select may, against good manners, touch the graph.
    const std::vector<Edge *> dependents = node.m_dependents;
    for (Edge *edge : dependents) {
        if (!edge->accepts || edge->accepts())
            markDirty(*edge->dependent);
    }
    for (const std::shared_ptr<ListenerBase> &listener : node.m_listeners) {
        if (!std::exchange(listener->m_queued, true))
            m_notify.push_back(listener);
    }
    scheduleEndOfTurn();
}

void Graph::failed(NodeBase &node, std::exception_ptr error, const Ref &run)
{
    if (!node.m_options.retry || isProgrammingError(error) || run.sawFailure(error))
        return;
    const auto delay = retryDelay(node.m_retries);
    if (!delay)
        return;
    ++node.m_retries;
    node.m_retryTimer = m_scheduler->once(*delay, [this, &node] {
        node.m_retrying = true;
        markDirty(node);
        refreshUnasked(node);
    });
}

void Graph::refreshUnasked(NodeBase &node)
{
    // No reader asked, so there is nobody to raise a cycle to: say so and go on.
    try {
        ensureFresh(node);
    } catch (const std::exception &error) {
        qWarning("state provider %s cannot be computed: %s", node.name(), error.what());
    }
}

void Graph::markDirty(NodeBase &node)
{
    if (node.m_freshness == Freshness::dirty)
        return;
    node.m_freshness = Freshness::dirty;
    enqueue(node);
    markCheckBelow(node);
}

void Graph::markCheckBelow(NodeBase &node)
{
    for (Edge *edge : node.m_dependents) {
        NodeBase &dependent = *edge->dependent;
        if (dependent.m_freshness == Freshness::clean) {
            dependent.m_freshness = Freshness::check;
            enqueue(dependent);
            markCheckBelow(dependent);
        }
    }
}

void Graph::enqueue(NodeBase &node)
{
    // Only listened nodes are brought up to date eagerly; the rest wait for their next reader.
    if (node.m_listeners.empty() || std::exchange(node.m_queued, true))
        return;
    m_refresh.push_back(&node);
    scheduleEndOfTurn();
}

void Graph::link(Edge &edge)
{
    edge.source->m_dependents.push_back(&edge);
}

void Graph::unlink(Edge &edge)
{
    std::erase(edge.source->m_dependents, &edge);
    considerDisposal(*edge.source);
}

void Graph::addListener(NodeBase &node, std::shared_ptr<ListenerBase> listener)
{
    node.m_listeners.push_back(std::move(listener));
    // It may have invalidated itself while being built for this very listener.
    if (node.m_freshness != Freshness::clean)
        enqueue(node);
}

void Graph::removeListener(ListenerBase &listener)
{
    NodeBase *node = listener.node();
    if (node == nullptr)
        return;
    listener.detach();
    std::erase_if(node->m_listeners, [&listener](const auto &entry) { return entry.get() == &listener; });
    considerDisposal(*node);
}

void Graph::considerDisposal(NodeBase &node)
{
    if (!node.m_options.autoDispose || node.observed() || std::exchange(node.m_disposeCandidate, true))
        return;
    m_disposeCandidates.push_back(&node);
    scheduleEndOfTurn();
}

void Graph::wakeWaiters(NodeBase &node)
{
    for (const std::coroutine_handle<> waiter : std::exchange(node.m_waiters, {})) {
        m_woken.push_back(waiter);
        m_scheduler->post([weak = weak_from_this(), waiter] {
            // A graph gone has resumed it on closing.
            if (const auto graph = weak.lock())
                graph->resumeWoken(waiter);
        });
    }
}

void Graph::resumeWoken(std::coroutine_handle<> waiter)
{
    if (std::erase(m_woken, waiter) > 0)
        waiter.resume();
}

void Graph::scheduleEndOfTurn()
{
    if (m_closing || std::exchange(m_endOfTurnPosted, true))
        return;
    m_scheduler->post([weak = weak_from_this()] {
        if (const auto graph = weak.lock())
            graph->endOfTurn();
    });
}

void Graph::endOfTurn()
{
    // What this turn queues (a provider invalidating itself, a listener invalidating another)
    // waits for the next turn, so that no provider can keep the event loop from running.
    m_endOfTurnPosted = false;
    // A computation that spins a nested event loop must not have its nodes disposed under it.
    if (m_refreshing) {
        scheduleEndOfTurn();
        return;
    }
    m_refreshing = true;
    for (NodeBase *node : std::exchange(m_refresh, {})) {
        node->m_queued = false;
        if (!node->m_listeners.empty())
            refreshUnasked(*node);
    }
    m_refreshing = false;
    for (const std::shared_ptr<ListenerBase> &listener : std::exchange(m_notify, {})) {
        listener->m_queued = false;
        // A listener's fault must not end the event loop, nor keep the others from hearing.
        try {
            listener->deliver();
        } catch (const std::exception &error) {
            qWarning("state listener failed: %s", error.what());
        } catch (...) {
            qWarning("state listener failed");
        }
    }
    disposeUnobserved();
}

void Graph::disposeUnobserved()
{
    while (!m_disposeCandidates.empty()) {
        NodeBase *node = m_disposeCandidates.back();
        m_disposeCandidates.pop_back();
        node->m_disposeCandidate = false;
        if (node->m_options.autoDispose && !node->observed())
            dispose(*node);
    }
}

void Graph::dispose(NodeBase &node)
{
    endRun(node);
    node.m_retryTimer.cancel();
    wakeWaiters(node);
    std::erase(m_refresh, &node);
    const NodeKey key = node.m_key;
    m_nodes.erase(key);
}

void Graph::close()
{
    if (std::exchange(m_closing, true))
        return;
    for (bool ended = true; ended;) {
        ended = false;
        for (const auto &[key, node] : m_nodes) {
            if (node->m_run && node->m_dependents.empty()) {
                endRun(*node);
                ended = true;
            }
        }
    }
    for (const auto &[key, node] : m_nodes) {
        endRun(*node); // what a cycle kept from ending above
        node->m_retryTimer.cancel();
        m_woken.insert(m_woken.end(), node->m_waiters.begin(), node->m_waiters.end());
        for (const std::shared_ptr<ListenerBase> &listener : node->m_listeners)
            listener->detach();
    }
    m_refresh.clear();
    m_notify.clear();
    m_disposeCandidates.clear();
    m_nodes.clear();
    // Now rather than on a later turn, which a test's scheduler or the program's end may never run:
    // a waiter left suspended would keep its frame, and whatever that holds, for ever. Each finds
    // its container or computation ended and raises OutdatedComputation.
    for (const std::coroutine_handle<> waiter : std::exchange(m_woken, {}))
        waiter.resume();
}

} // namespace velto::state::detail
