#pragma once

#include "state/graph.h"
#include "state/holder.h"
#include "state/listener.h"
#include "state/subscription.h"

#include <QObject>

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace velto::state {

class Container;

// How a widget watches holders. The watcher is a child of the widget, so its subscriptions end
// with the widget; a container that ends first simply stops calling back.
class Watcher final : public QObject
{
    Q_OBJECT

public:
    Watcher(Container &container, QObject *owner);

    // Calls `onValue` with the current value now and again after every real change.
    template <typename V, typename F>
    void watch(const Holder<V> &holder, F onValue)
    {
        m_subscriptions.push_back(detail::subscribe<V>(
            graph(), holder.definition(), std::function<void(const V &)>(std::move(onValue)), Fire::immediately));
    }

    // The same for a part of the value: calls back only when that part changes.
    template <typename V, typename Select, typename F>
    void watch(const Holder<V> &holder, Select select, F onValue)
    {
        using S = std::decay_t<std::invoke_result_t<Select &, const V &>>;
        m_subscriptions.push_back(
            detail::subscribe<V, S>(graph(), holder.definition(), std::function<S(const V &)>(std::move(select)),
                                    std::function<void(const S &)>(std::move(onValue)), Fire::immediately));
    }

private:
    [[nodiscard]] detail::Graph &graph() const;

    std::weak_ptr<detail::Graph> m_graph;
    std::vector<Subscription> m_subscriptions;
};

} // namespace velto::state
