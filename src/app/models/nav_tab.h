#pragma once

#include <QString>

#include <array>

namespace velto {

// The five tabs of the home shell, in the order of its bars. A tab's name is also the name of its
// guided tour.
class NavTab
{
public:
    enum Value : quint8 { calendar, friends, capture, social, settings };

    constexpr NavTab(Value value = calendar) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    [[nodiscard]] QString name() const;
    [[nodiscard]] QString label() const;
    static constexpr std::array<Value, 5> values{calendar, friends, capture, social, settings};

private:
    Value m_value;
};

} // namespace velto
