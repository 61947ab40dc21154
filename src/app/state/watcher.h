#pragma once

#include "state/combined.h"
#include "state/graph.h"
#include "state/listener.h"
#include "state/provider.h"
#include "state/subscription.h"

#include <QObject>

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace velto::state {

class Container;

// How a widget watches providers. The watcher is a child of the widget, so its subscriptions end
// with the widget; a container that ends first simply stops calling back.
class Watcher final : public QObject
{
    Q_OBJECT

public:
    Watcher(Container &container, QObject *owner);

    // Calls `onValue` with the current value now and again after every real change.
    template <typename V, typename F>
    void watch(const Provider<V> &provider, F onValue)
    {
        m_subscriptions.push_back(detail::subscribe<V>(
            graph(), provider.definition(), std::function<void(const V &)>(std::move(onValue)), Fire::immediately));
    }

    // The same for a part of the value: calls back only when that part changes.
    template <typename V, typename Select, typename F>
    void watch(const Provider<V> &provider, Select select, F onValue)
    {
        using S = std::decay_t<std::invoke_result_t<Select &, const V &>>;
        m_subscriptions.push_back(
            detail::subscribe<V, S>(graph(), provider.definition(), std::function<S(const V &)>(std::move(select)),
                                    std::function<void(const S &)>(std::move(onValue)), Fire::immediately));
    }

    // Several providers as one input: `watchAll(h1, h2, …, onValues)` calls `onValues(v1, v2, …)`
    // with all their current values now, and again once at the end of each turn in which any of
    // them really changed, however many did. A failed plain provider among them holds the call back
    // (and raises its failure now) as `watch` does; an asynchronous one passes its AsyncValue.
    template <typename... Args>
    void watchAll(const Args &...args)
    {
        static_assert(sizeof...(Args) >= 3, "watchAll takes two providers or more and then the callback");
        const auto all = std::forward_as_tuple(args...);
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            combine(std::get<sizeof...(Args) - 1>(all), std::get<I>(all)...);
        }
        (std::make_index_sequence<sizeof...(Args) - 1>{});
    }

private:
    template <typename F, typename... V>
    void combine(const F &onValues, const Provider<V> &...providers)
    {
        using Values = detail::Combined<V...>;
        const detail::CombinedDefinition<V...> definition(providers...);
        m_subscriptions.push_back(detail::subscribe<Values>(
            graph(), definition, std::function<void(const Values &)>([onValues](const Values &combined) {
                std::apply(onValues, combined.values);
            }),
            Fire::immediately));
    }

    [[nodiscard]] detail::Graph &graph() const;

    std::weak_ptr<detail::Graph> m_container;
    std::vector<Subscription> m_subscriptions;
};

} // namespace velto::state
