#pragma once

#include "state/async_node.h"
#include "state/definition.h"
#include "state/notifier_node.h"
#include "state/plain_node.h"
#include "state/provider.h"
#include "state/stream_node.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <type_traits>
#include <utility>

namespace velto::state::detail {

template <typename R>
inline constexpr bool isTask = false;
template <typename T>
inline constexpr bool isTask<QCoro::Task<T>> = true;

template <typename H>
inline constexpr bool isAsyncProvider = false;
template <typename T>
inline constexpr bool isAsyncProvider<AsyncProvider<T>> = true;

template <typename H>
inline constexpr bool isNotifierProvider = false;
template <typename N>
inline constexpr bool isNotifierProvider<NotifierProvider<N>> = true;

// How the node of provider type H is built from `compute`: a coroutine for an asynchronous provider,
// a stream for a stream provider, a notifier factory for a notifier provider, a plain function
// otherwise. Used by the declarations and by the overrides alike.
template <typename H, typename F>
[[nodiscard]] Maker makerFor(F compute)
{
    if constexpr (isNotifierProvider<H>) {
        using N = typename H::Notifier;
        return [compute = std::move(compute)](Graph &graph, const DefinitionBase &definition) {
            return std::unique_ptr<NodeBase>(std::make_unique<NotifierNode<N>>(graph, definition, compute));
        };
    } else if constexpr (isAsyncProvider<H>) {
        using T = typename H::Item;
        using R = std::invoke_result_t<F &, Ref &>;
        return [compute = std::move(compute)](Graph &graph, const DefinitionBase &definition) {
            if constexpr (isTask<R>) {
                static_assert(std::is_same_v<R, QCoro::Task<T>>,
                              "an asynchronous provider of T computes a QCoro::Task<T>");
                return std::unique_ptr<NodeBase>(std::make_unique<AsyncNode<T>>(graph, definition, compute));
            } else {
                return std::unique_ptr<NodeBase>(std::make_unique<StreamNode<T, R>>(graph, definition, compute));
            }
        };
    } else {
        using V = typename H::Value;
        return [compute = std::move(compute)](Graph &graph, const DefinitionBase &definition) {
            return std::unique_ptr<NodeBase>(std::make_unique<PlainNode<V>>(graph, definition, compute));
        };
    }
}

// The same for one member of a family: the computation gets the member's key.
template <typename H, typename K, typename F>
[[nodiscard]] FamilyMaker<K> familyMakerFor(F compute)
{
    return [compute = std::move(compute)](Graph &graph, const DefinitionBase &definition, const K &key) {
        return makerFor<H>([compute, key](Ref &ref) { return compute(ref, key); })(graph, definition);
    };
}

} // namespace velto::state::detail
