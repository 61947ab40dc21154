#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <utility>

namespace velto::state {

// What an asynchronous or stream provider shows: whether it is computing, its current or last good
// value, and the failure of its latest computation. The last good value stays while the provider
// computes again and after a failure; a failure stays until a computation succeeds.
template <typename T>
class AsyncValue
{
public:
    [[nodiscard]] static AsyncValue loading() { return AsyncValue({}, {}, true); }
    [[nodiscard]] static AsyncValue data(T value) { return AsyncValue(std::move(value), {}, false); }
    [[nodiscard]] static AsyncValue failed(std::exception_ptr error, std::optional<T> last = {})
    {
        return AsyncValue(std::move(last), std::move(error), false);
    }

    // The same value and failure, computing again.
    [[nodiscard]] AsyncValue reloading() const { return AsyncValue(m_latest, m_error, true); }

    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] bool hasError() const { return m_error != nullptr; }
    [[nodiscard]] bool hasValue() const { return m_latest.has_value(); }
    [[nodiscard]] std::exception_ptr error() const { return m_error; }
    // The current or last good value; none before the first.
    [[nodiscard]] const std::optional<T> &latest() const { return m_latest; }
    [[nodiscard]] T latestOr(T fallback) const { return m_latest.value_or(std::move(fallback)); }

    friend bool operator==(const AsyncValue &a, const AsyncValue &b) requires std::equality_comparable<T>
    {
        return a.m_loading == b.m_loading && a.m_error == b.m_error && a.m_latest == b.m_latest;
    }

private:
    AsyncValue(std::optional<T> latest, std::exception_ptr error, bool loading)
        : m_latest(std::move(latest)), m_error(std::move(error)), m_loading(loading)
    {
    }

    std::optional<T> m_latest;
    std::exception_ptr m_error;
    bool m_loading = false;
};

} // namespace velto::state
