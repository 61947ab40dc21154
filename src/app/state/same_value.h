#pragma once

#include <concepts>

namespace velto::state {

// Whether a new value is no change at all. A type without operator== cannot tell, so every new
// value of it counts as a change (pointers compare by identity).
template <typename T>
[[nodiscard]] bool sameValue(const T &a, const T &b)
{
    if constexpr (std::equality_comparable<T>)
        return a == b;
    else
        return false;
}

} // namespace velto::state
