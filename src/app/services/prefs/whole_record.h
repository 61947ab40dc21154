#pragma once

#include "pref_value.h"

#include <optional>

namespace velto {

// Raised while reading a setting kept under several keys when one key holds a value of the
// wrong kind: the whole setting then falls back to its default.
class WrongPrefKind
{
};

// The value under the key, none when it is absent; raises WrongPrefKind for another kind.
template <typename T>
[[nodiscard]] std::optional<T> presentValue(const PrefValue<T> &value)
{
    if (value.isWrongType())
        throw WrongPrefKind();
    return value.hasValue() ? std::optional<T>(value.value()) : std::nullopt;
}

} // namespace velto
