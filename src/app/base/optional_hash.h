#pragma once

#include <QHashFunctions>

#include <optional>

namespace velto {

// Qt has no qHash for std::optional; values with optional fields hash them through this.
template <typename T>
[[nodiscard]] size_t hashOptional(const std::optional<T> &value, size_t seed = 0) noexcept
{
    using ::qHash;
    return value ? qHash(*value, seed) : seed;
}

} // namespace velto
