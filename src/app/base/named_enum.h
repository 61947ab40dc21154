#pragma once

#include <QString>

#include <array>
#include <cstddef>

// Enumerations whose values are stored by name and shown by a Korean label share one lookup.
namespace velto {

template <typename Value>
struct EnumEntry {
    Value value;
    const char16_t *name;
    const char16_t *label;
};

template <typename Value, std::size_t N>
[[nodiscard]] const EnumEntry<Value> &enumEntry(const std::array<EnumEntry<Value>, N> &table, Value value)
{
    for (const auto &entry : table) {
        if (entry.value == value)
            return entry;
    }
    return table.front();
}

// Exact, case-sensitive match in declaration order; anything else gives the fallback.
template <typename Value, std::size_t N>
[[nodiscard]] Value enumFromName(const std::array<EnumEntry<Value>, N> &table, const QString &name, Value fallback)
{
    for (const auto &entry : table) {
        if (name == QStringView(entry.name))
            return entry.value;
    }
    return fallback;
}

} // namespace velto
