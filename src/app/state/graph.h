#pragma once

#include "state/node.h"

#include <coroutine>
#include <memory>
#include <unordered_map>
#include <vector>

namespace velto {
class Scheduler;
}

namespace velto::state {

class Container;
class Override;
class Ref;

} // namespace velto::state

namespace velto::state::detail {

class ListenerBase;

// The nodes of one container and the rules between them. A change marks what depends on it;
// reads pull a node up to date first (its sources before itself), so nobody sees a half-updated
// graph and a node computes once per change however many paths lead to it. Listeners hear of
// changes at the end of the event-loop turn, when auto-disposed nodes nobody observes go away.
class Graph : public std::enable_shared_from_this<Graph>
{
public:
    Graph(Container &container, std::vector<Override> overrides, std::shared_ptr<Scheduler> scheduler);
    ~Graph();
    Graph(const Graph &) = delete;
    Graph &operator=(const Graph &) = delete;

    [[nodiscard]] Container &container() const { return m_container; }
    [[nodiscard]] Scheduler &scheduler() const { return *m_scheduler; }
    [[nodiscard]] bool closing() const { return m_closing; }

    // The node of `definition`, built on first use and brought up to date.
    [[nodiscard]] NodeBase &fresh(const DefinitionBase &definition);
    void ensureFresh(NodeBase &node);
    // The node computes again when next read, or at the end of the turn when someone listens.
    void invalidate(const DefinitionBase &definition);
    void invalidate(NodeBase &node);
    // Every built member of the family whose key is `family`.
    void invalidateMembers(const NodeKey &family);

    void changed(NodeBase &node);
    void failed(NodeBase &node, std::exception_ptr error, const Ref &run);

    void link(Edge &edge);
    void unlink(Edge &edge);
    void addListener(NodeBase &node, std::shared_ptr<ListenerBase> listener);
    void removeListener(ListenerBase &listener);

    // Ends every computation, dependents before their sources, and drops all nodes; then resumes
    // every coroutine still waiting on one, which finds its computation or container ended.
    void close();

private:
    [[nodiscard]] NodeBase &node(const DefinitionBase &definition);
    [[nodiscard]] std::unique_ptr<NodeBase> make(const DefinitionBase &definition);
    void recompute(NodeBase &node);
    void refreshUnasked(NodeBase &node);
    void endRun(NodeBase &node);
    void markDirty(NodeBase &node);
    void markCheckBelow(NodeBase &node);
    void enqueue(NodeBase &node);
    void considerDisposal(NodeBase &node);
    void wakeWaiters(NodeBase &node);
    void resumeWoken(std::coroutine_handle<> waiter);
    void scheduleEndOfTurn();
    void endOfTurn();
    void disposeUnobserved();
    void dispose(NodeBase &node);

    Container &m_container;
    std::shared_ptr<Scheduler> m_scheduler;
    std::unordered_map<NodeKey, Maker, NodeKeyHash> m_overrides;
    std::unordered_map<NodeKey, std::unique_ptr<NodeBase>, NodeKeyHash> m_nodes;
    std::vector<NodeBase *> m_refresh;
    std::vector<std::shared_ptr<ListenerBase>> m_notify;
    std::vector<NodeBase *> m_disposeCandidates;
    // Waiters whose resumption is posted and has not run: close resumes them, as their turn may
    // never come once the container is gone.
    std::vector<std::coroutine_handle<>> m_woken;
    bool m_endOfTurnPosted = false;
    bool m_refreshing = false;
    bool m_closing = false;
};

} // namespace velto::state::detail
