#pragma once

#include <concepts>

namespace velto::state {

// Whether a new value is no change at all. A type without operator== cannot tell, so every new
// value of it counts as a change (pointers compare by identity), unless it is a Qt container that
// shares the very same elements: a list read again from where it is kept.
template <typename T>
[[nodiscard]] bool sameValue(const T &a, const T &b)
{
    if constexpr (std::equality_comparable<T>)
        return a == b;
    else if constexpr (requires { a.constData() == b.constData(); })
        return a.size() == b.size() && (a.isEmpty() || a.constData() == b.constData());
    else
        return false;
}

} // namespace velto::state
