#pragma once

#include "state/makers.h"

#include <memory>
#include <utility>

namespace velto::state::detail {

template <typename H, typename F>
[[nodiscard]] H declare(const char *name, F compute, Options options)
{
    return H(std::make_shared<const Definition>(name, options, makerFor<H>(std::move(compute))));
}

template <typename H, typename K, typename F>
[[nodiscard]] Family<H, K> declareFamily(const char *name, F compute, Options options)
{
    return Family<H, K>(
        std::make_shared<const FamilyDefinition<K>>(name, options, familyMakerFor<H, K>(std::move(compute))));
}

} // namespace velto::state::detail

// Declaring providers. A computation's captures must outlive the containers that use it; globals
// and captureless lambdas always do.
namespace velto::state {

// A plain provider: `compute(Ref &)` returns a T.
template <typename T, typename F>
[[nodiscard]] Provider<T> provider(const char *name, F compute, Options options = {})
{
    return detail::declare<Provider<T>>(name, std::move(compute), options);
}

// An asynchronous provider: `compute(Ref &)` returns a QCoro::Task<T>.
template <typename T, typename F>
[[nodiscard]] AsyncProvider<T> asyncProvider(const char *name, F compute, Options options = {})
{
    static_assert(detail::isTask<std::invoke_result_t<F &, Ref &>>, "an asynchronous provider computes a QCoro::Task");
    return detail::declare<AsyncProvider<T>>(name, std::move(compute), options);
}

// A stream provider: `compute(Ref &)` returns a stream of T (a ValueStream<T>, or a ListStream).
template <typename T, typename F>
[[nodiscard]] AsyncProvider<T> streamProvider(const char *name, F compute, Options options = {})
{
    static_assert(!detail::isTask<std::invoke_result_t<F &, Ref &>>, "a stream provider computes a stream");
    return detail::declare<AsyncProvider<T>>(name, std::move(compute), options);
}

// A notifier provider of N, a Notifier<State> with a default constructor.
template <typename N>
[[nodiscard]] NotifierProvider<N> notifierProvider(const char *name, Options options = {})
{
    return detail::declare<NotifierProvider<N>>(
        name, [] { return std::make_unique<N>(); }, options);
}

// Families: `compute(Ref &, const K &)` as above, one provider per key.
template <typename T, typename K, typename F>
[[nodiscard]] Family<Provider<T>, K> providerFamily(const char *name, F compute, Options options = {})
{
    return detail::declareFamily<Provider<T>, K>(name, std::move(compute), options);
}

template <typename T, typename K, typename F>
[[nodiscard]] Family<AsyncProvider<T>, K> asyncFamily(const char *name, F compute, Options options = {})
{
    static_assert(detail::isTask<std::invoke_result_t<F &, Ref &, const K &>>,
                  "an asynchronous provider computes a QCoro::Task");
    return detail::declareFamily<AsyncProvider<T>, K>(name, std::move(compute), options);
}

template <typename T, typename K, typename F>
[[nodiscard]] Family<AsyncProvider<T>, K> streamFamily(const char *name, F compute, Options options = {})
{
    static_assert(!detail::isTask<std::invoke_result_t<F &, Ref &, const K &>>, "a stream provider computes a stream");
    return detail::declareFamily<AsyncProvider<T>, K>(name, std::move(compute), options);
}

} // namespace velto::state
