#pragma once

#include "state/graph.h"
#include "state/listener.h"
#include "state/notifier_node.h"
#include "state/provider.h"
#include "state/value_node.h"

#include <QObject>

#include <QCoro/QCoroTask>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace velto {
class Scheduler;
}

namespace velto::state {

// Raised by a Ref whose computation has been replaced by a newer one, or whose provider is gone.
// Whatever that computation would still produce is dropped anyway.
class OutdatedComputation : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

} // namespace velto::state

namespace velto::state::detail {

// Suspends until the node's value changes next, or the node goes away; the graph's close resumes
// it at once.
struct NextChange {
    NodeBase &node;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const { node.addWaiter(waiter); }
    void await_resume() const noexcept {}
};

} // namespace velto::state::detail

namespace velto::state {

// What one computation of a provider uses to reach the others. Everything it watches is collected
// anew on each computation; reading creates no dependency. Once the computation is outdated
// (replaced or disposed), every call raises OutdatedComputation.
class Ref : public std::enable_shared_from_this<Ref>
{
public:
    Ref(detail::Graph &graph, detail::NodeBase &node);
    ~Ref();
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;

    // The provider's value; this computation runs again when the value really changes.
    template <typename V>
    V watch(const Provider<V> &provider)
    {
        detail::NodeBase &source = pull(provider.definition());
        if (!dependsPlainlyOn(source))
            depend(source);
        return valueOf<V>(source);
    }

    // A part of the provider's value; this computation runs again only when that part changes.
    template <typename V, typename Select>
    auto watch(const Provider<V> &provider, Select select) -> std::decay_t<std::invoke_result_t<Select &, const V &>>
    {
        using S = std::decay_t<std::invoke_result_t<Select &, const V &>>;
        auto &source = static_cast<detail::ValueNode<V> &>(pull(provider.definition()));
        detail::Edge &edge = depend(source);
        S selected = select(valueOf<V>(source));
        edge.accepts = [&source, select, last = selected]() mutable {
            if (!source.readable())
                return true;
            S next = select(source.current());
            if (sameValue(last, next))
                return false;
            last = std::move(next);
            return true;
        };
        return selected;
    }

    // The current value, without a dependency.
    template <typename V>
    V read(const Provider<V> &provider)
    {
        return valueOf<V>(pull(provider.definition()));
    }

    // The notifier of a notifier provider, without a dependency.
    template <typename N>
    N &notifier(const NotifierProvider<N> &provider)
    {
        return detail::notifierOf<N>(pull(provider.definition()));
    }

    // Waits for the result of an asynchronous or stream provider's current computation; its failure
    // is raised here. This computation runs again only when that provider starts a new computation.
    template <typename T>
    [[nodiscard]] QCoro::Task<T> future(AsyncProvider<T> provider)
    {
        detail::NodeBase *source = &pull(provider.definition());
        depend(*source).accepts = [source, generation = source->generation()] {
            return source->generation() != generation;
        };
        for (;;) {
            const AsyncValue<T> value = valueOf<AsyncValue<T>>(*source);
            if (!value.isLoading()) {
                if (value.hasError())
                    std::rethrow_exception(value.error());
                co_return *value.latest();
            }
            co_await detail::NextChange{*source};
            source = &pull(provider.definition());
        }
    }

    // Calls back on changes of the provider until this computation ends; creates no dependency.
    template <typename V, typename F>
    void listen(const Provider<V> &provider, F onValue, Fire fire = Fire::onChange)
    {
        requireCurrent();
        m_subscriptions.push_back(detail::subscribe<V>(*m_container, provider.definition(),
                                                       std::function<void(const V &)>(std::move(onValue)), fire));
    }

    void invalidate(const ProviderBase &provider);
    // Computes this provider again (on the next read, or at the end of the turn when listened).
    void invalidateSelf();
    // Runs when this computation ends: before the next one starts, or when the provider is disposed.
    void onDispose(std::function<void()> callback);
    // Lives as long as this computation: the owner for stream subscriptions and Qt connections.
    [[nodiscard]] QObject *context();
    [[nodiscard]] Scheduler &scheduler() const;
    [[nodiscard]] bool isCurrent() const { return m_current; }

private:
    friend class detail::Graph;

    void requireCurrent() const;
    [[nodiscard]] detail::NodeBase &pull(const detail::DefinitionBase &definition);
    [[nodiscard]] bool dependsPlainlyOn(const detail::NodeBase &source) const;
    detail::Edge &depend(detail::NodeBase &source);
    void noteFailure(std::exception_ptr failure);

    template <typename V>
    V valueOf(detail::NodeBase &source)
    {
        noteFailure(source.failure());
        return static_cast<detail::ValueNode<V> &>(source).current();
    }

    // For the graph.
    void end();
    [[nodiscard]] std::vector<detail::NodeBase *> sources() const;
    [[nodiscard]] bool sawFailure(const std::exception_ptr &failure) const;

    detail::Graph *m_container;
    detail::NodeBase *m_node;
    // Kept apart from the node, which may be gone while an outdated computation still runs.
    const char *m_name;
    bool m_current = true;
    std::vector<std::unique_ptr<detail::Edge>> m_edges;
    std::vector<std::function<void()>> m_disposers;
    std::vector<Subscription> m_subscriptions;
    // Failures of providers this computation read: failing with one of them is not its own failure.
    std::vector<std::exception_ptr> m_seenFailures;
    std::unique_ptr<QObject> m_context;
};

} // namespace velto::state
