#pragma once

#include "state/graph.h"
#include "state/listener.h"
#include "state/override.h"
#include "state/provider.h"
#include "state/ref.h"
#include "state/subscription.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace velto {
class Scheduler;
}

namespace velto::state {

class Watcher;

// The state of every provider for one run of the program (or one test). Providers are built the
// first time they are read here; everything they build belongs to the container, and disposing
// the container ends every provider, dependants before what they depend on.
class Container
{
public:
    // Without a scheduler, Qt's timers and event loop are used.
    explicit Container(std::vector<Override> overrides = {}, std::shared_ptr<Scheduler> scheduler = nullptr);
    ~Container();
    Container(const Container &) = delete;
    Container &operator=(const Container &) = delete;

    // The current value (building the provider if needed); a failed plain provider raises its failure.
    template <typename V>
    [[nodiscard]] V read(const Provider<V> &provider)
    {
        return static_cast<detail::ValueNode<V> &>(m_container->fresh(provider.definition())).current();
    }

    template <typename N>
    [[nodiscard]] N &notifier(const NotifierProvider<N> &provider)
    {
        return detail::notifierOf<N>(m_container->fresh(provider.definition()));
    }

    // Calls back at the end of each turn in which the value really changed.
    template <typename V, typename F>
    [[nodiscard]] Subscription listen(const Provider<V> &provider, F onValue, Fire fire = Fire::onChange)
    {
        return detail::subscribe<V>(*m_container, provider.definition(),
                                    std::function<void(const V &)>(std::move(onValue)), fire);
    }

    // Waits for the result of an asynchronous provider's computation under way, or of the one an
    // invalidation asked for; its failure is raised here. Raises OutdatedComputation when the
    // container ends first.
    template <typename T>
    [[nodiscard]] QCoro::Task<T> future(AsyncProvider<T> provider)
    {
        // Weak across the awaits: the graph holds this frame while it waits, and a frame holding
        // the graph would keep both once the container is gone.
        const std::weak_ptr<detail::Graph> graph = m_container;
        for (;;) {
            detail::NodeBase &source = freshIn(graph, provider.definition());
            const AsyncValue<T> value = static_cast<detail::ValueNode<AsyncValue<T>> &>(source).current();
            if (!value.isLoading()) {
                if (value.hasError())
                    std::rethrow_exception(value.error());
                co_return *value.latest();
            }
            co_await detail::NextChange{source};
        }
    }

    void invalidate(const ProviderBase &provider);
    // Every member of the family built so far.
    template <typename H, typename K>
    void invalidate(const Family<H, K> &family)
    {
        m_container->invalidateMembers(family.definition().key());
    }

    // A watcher for widget `owner`, ending with it.
    [[nodiscard]] Watcher *watcher(QObject *owner);
    [[nodiscard]] Scheduler &scheduler() const;

private:
    friend class Watcher;

    // The node of `definition` in the graph, brought up to date; OutdatedComputation once the
    // container has ended.
    [[nodiscard]] static detail::NodeBase &freshIn(const std::weak_ptr<detail::Graph> &graph,
                                                   const detail::DefinitionBase &definition);

    std::shared_ptr<detail::Graph> m_container;
};

} // namespace velto::state
