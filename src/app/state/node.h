#pragma once

#include "base/scheduler.h"
#include "state/definition.h"

#include <QtGlobal>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace velto::state {

class Ref;

} // namespace velto::state

namespace velto::state::detail {

class ListenerBase;
class NodeBase;

// Whether a node's value can be trusted: `check` means something further up changed and the
// node may have to compute again; `dirty` means it must.
enum class Freshness { clean, check, dirty };

// `dependent` watches `source`. `accepts` decides whether a change of the source concerns the
// dependent (a select that gives the same result does not); none means every change does.
struct Edge {
    NodeBase *source = nullptr;
    NodeBase *dependent = nullptr;
    std::function<bool()> accepts;
};

// One built provider in one container, without its value type. The graph drives it; the kinds
// (plain, async, stream, notifier) compute it.
class NodeBase
{
public:
    NodeBase(Graph &graph, const DefinitionBase &definition);
    virtual ~NodeBase();
    NodeBase(const NodeBase &) = delete;
    NodeBase &operator=(const NodeBase &) = delete;

    [[nodiscard]] Graph &graph() const { return m_container; }
    [[nodiscard]] const char *name() const { return m_name; }
    // Counts the computations started, so that a waiter can tell a new one from a settling one.
    [[nodiscard]] quint64 generation() const { return m_generation; }
    // The failure readers see now, if any.
    [[nodiscard]] virtual std::exception_ptr failure() const = 0;
    // Resumes `waiter` (queued) after the next change of the value or when the node goes away.
    void addWaiter(std::coroutine_handle<> waiter);

protected:
    // Kinds call these after changing their value.
    void publish();
    void succeeded();
    // A failure of the computation `run`; may start a retry.
    void failedIn(std::exception_ptr error, const Ref &run);

private:
    friend class Graph;

    virtual void compute(Ref &ref) = 0;
    [[nodiscard]] bool observed() const { return !m_dependents.empty() || !m_listeners.empty(); }

    Graph &m_container;
    NodeKey m_key;
    const char *m_name;
    Options m_options;

    Freshness m_freshness = Freshness::dirty;
    bool m_computing = false;
    bool m_checking = false;
    bool m_changedWhileComputing = false;
    bool m_queued = false;
    bool m_disposeCandidate = false;
    quint64 m_generation = 0;

    std::vector<Edge *> m_dependents;
    std::vector<std::shared_ptr<ListenerBase>> m_listeners;
    std::vector<std::coroutine_handle<>> m_waiters;
    std::shared_ptr<Ref> m_run;

    int m_retries = 0;
    bool m_retrying = false;
    Timer m_retryTimer;
};

} // namespace velto::state::detail
