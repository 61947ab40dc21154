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

// Declaring holders. A computation's captures must outlive the containers that use it; globals
// and captureless lambdas always do.
namespace velto::state {

// A plain holder: `compute(Ref &)` returns a T.
template <typename T, typename F>
[[nodiscard]] Holder<T> provider(const char *name, F compute, Options options = {})
{
    return detail::declare<Holder<T>>(name, std::move(compute), options);
}

// An asynchronous holder: `compute(Ref &)` returns a QCoro::Task<T>.
template <typename T, typename F>
[[nodiscard]] AsyncHolder<T> asyncProvider(const char *name, F compute, Options options = {})
{
    static_assert(detail::isTask<std::invoke_result_t<F &, Ref &>>, "an asynchronous holder computes a QCoro::Task");
    return detail::declare<AsyncHolder<T>>(name, std::move(compute), options);
}

// A stream holder: `compute(Ref &)` returns a stream of T (a ValueStream<T>, or a ListStream).
template <typename T, typename F>
[[nodiscard]] AsyncHolder<T> streamProvider(const char *name, F compute, Options options = {})
{
    static_assert(!detail::isTask<std::invoke_result_t<F &, Ref &>>, "a stream holder computes a stream");
    return detail::declare<AsyncHolder<T>>(name, std::move(compute), options);
}

// A notifier holder of N, a Notifier<State> with a default constructor.
template <typename N>
[[nodiscard]] NotifierHolder<N> notifierProvider(const char *name, Options options = {})
{
    return detail::declare<NotifierHolder<N>>(
        name, [] { return std::make_unique<N>(); }, options);
}

// Families: `compute(Ref &, const K &)` as above, one holder per key.
template <typename T, typename K, typename F>
[[nodiscard]] Family<Holder<T>, K> providerFamily(const char *name, F compute, Options options = {})
{
    return detail::declareFamily<Holder<T>, K>(name, std::move(compute), options);
}

template <typename T, typename K, typename F>
[[nodiscard]] Family<AsyncHolder<T>, K> asyncFamily(const char *name, F compute, Options options = {})
{
    static_assert(detail::isTask<std::invoke_result_t<F &, Ref &, const K &>>,
                  "an asynchronous holder computes a QCoro::Task");
    return detail::declareFamily<AsyncHolder<T>, K>(name, std::move(compute), options);
}

template <typename T, typename K, typename F>
[[nodiscard]] Family<AsyncHolder<T>, K> streamFamily(const char *name, F compute, Options options = {})
{
    static_assert(!detail::isTask<std::invoke_result_t<F &, Ref &, const K &>>, "a stream holder computes a stream");
    return detail::declareFamily<AsyncHolder<T>, K>(name, std::move(compute), options);
}

} // namespace velto::state
