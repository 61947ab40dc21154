#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

// Enumerations whose values are stored by name and shown by a Korean label share one lookup.
namespace velto {

template <typename Value>
struct EnumEntry {
    Value value;
    const char16_t *name;  // stored and sent
    const char16_t *label; // shown; none where the value never is
};

template <typename Value, std::size_t N>
using EnumTable = std::array<EnumEntry<Value>, N>;

// The entry of `value`; the first one for a value the table lacks.
template <typename Value, std::size_t N>
[[nodiscard]] constexpr const EnumEntry<Value> &enumEntry(const EnumTable<Value, N> &table, Value value)
{
    for (const auto &entry : table) {
        if (entry.value == value)
            return entry;
    }
    return table.front();
}

// The value named `name`, exactly and case-sensitively, in table order; none for any other text.
template <typename Value, std::size_t N>
[[nodiscard]] std::optional<Value> enumByName(const EnumTable<Value, N> &table, const QString &name)
{
    for (const auto &entry : table) {
        if (name == QStringView(entry.name))
            return entry.value;
    }
    return std::nullopt;
}

// Every value of a wrapper below, in its table's order.
template <typename Wrapper>
inline constexpr auto namedEnumValues = [] {
    std::array<typename Wrapper::Value, Wrapper::table.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = Wrapper::table[i].value;
    return all;
}();

// What every such enumeration offers. The wrapper holds an `enum Value`, converts to it, and
// lists every value once, in declaration order, as `static constexpr EnumTable<Value, N> table`.
template <typename Wrapper>
class NamedEnum
{
public:
    [[nodiscard]] QString name() const { return QString::fromUtf16(entry().name); }
    [[nodiscard]] QString label() const { return QString::fromUtf16(entry().label); }

    // Every value, in the table's order.
    [[nodiscard]] static constexpr const auto &values() { return namedEnumValues<Wrapper>; }

    [[nodiscard]] static std::optional<Wrapper> byName(const QString &name)
    {
        const auto value = enumByName(Wrapper::table, name);
        return value ? std::optional<Wrapper>(*value) : std::nullopt;
    }

    // Any other text, a null one included, reads as the wrapper's default value.
    [[nodiscard]] static Wrapper fromName(const QString &name) { return byName(name).value_or(Wrapper()); }

private:
    [[nodiscard]] const auto &entry() const
    {
        return enumEntry(Wrapper::table, typename Wrapper::Value(static_cast<const Wrapper &>(*this)));
    }
};

} // namespace velto
