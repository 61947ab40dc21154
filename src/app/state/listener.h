#pragma once

#include "state/graph.h"
#include "state/subscription.h"
#include "state/value_node.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace velto::state {

enum class Fire {
    // Call back on changes only.
    onChange,
    // Call back at once with the current value too (raising the failure of a failed provider).
    immediately,
};

} // namespace velto::state

namespace velto::state::detail {

class ListenerBase
{
public:
    explicit ListenerBase(NodeBase &node) : m_node(&node) {}
    virtual ~ListenerBase() = default;
    ListenerBase(const ListenerBase &) = delete;
    ListenerBase &operator=(const ListenerBase &) = delete;

    // None once cancelled or once the container is gone.
    [[nodiscard]] NodeBase *node() const { return m_node; }
    void detach() { m_node = nullptr; }
    // Calls back when the (selected) value differs from the last one the callback heard.
    virtual void deliver() = 0;

private:
    friend class Graph;
    NodeBase *m_node;
    bool m_queued = false;
};

template <typename V, typename S>
class Listener final : public ListenerBase
{
public:
    Listener(ValueNode<V> &node, std::function<S(const V &)> select, std::function<void(const S &)> onValue)
        : ListenerBase(node), m_select(std::move(select)), m_onValue(std::move(onValue))
    {
    }

    void start(Fire fire)
    {
        auto &source = typedNode();
        if (fire == Fire::immediately) {
            m_last = m_select(source.current());
            m_onValue(*m_last);
        } else if (source.readable()) {
            m_last = m_select(source.current());
        }
    }

    void deliver() override
    {
        if (node() == nullptr)
            return;
        auto &source = typedNode();
        source.graph().ensureFresh(source);
        // A plain provider that failed has no value to tell; its readers get the failure.
        if (!source.readable())
            return;
        S next = m_select(source.current());
        if (m_last && sameValue(*m_last, next))
            return;
        m_last = next;
        m_onValue(next);
    }

private:
    [[nodiscard]] ValueNode<V> &typedNode() const { return static_cast<ValueNode<V> &>(*node()); }

    std::function<S(const V &)> m_select;
    std::function<void(const S &)> m_onValue;
    std::optional<S> m_last;
};

// Listens to the provider of `definition` (built if needed).
template <typename V, typename S>
[[nodiscard]] Subscription subscribe(Graph &graph, const DefinitionBase &definition, std::function<S(const V &)> select,
                                     std::function<void(const S &)> onValue, Fire fire)
{
    auto &source = static_cast<ValueNode<V> &>(graph.fresh(definition));
    auto listener = std::make_shared<Listener<V, S>>(source, std::move(select), std::move(onValue));
    graph.addListener(source, listener);
    Subscription subscription(listener);
    listener->start(fire);
    return subscription;
}

template <typename V>
[[nodiscard]] Subscription subscribe(Graph &graph, const DefinitionBase &definition,
                                     std::function<void(const V &)> onValue, Fire fire)
{
    return subscribe<V, V>(
        graph, definition, [](const V &value) { return value; }, std::move(onValue), fire);
}

} // namespace velto::state::detail
