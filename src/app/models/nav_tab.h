#pragma once

#include "base/named_enum.h"

namespace velto {

// The five tabs of the home shell, in the order of its bars. A tab's name is also the name of its
// guided tour.
class NavTab : public NamedEnum<NavTab>
{
public:
    enum Value : quint8 { calendar, friends, capture, social, settings };

    static constexpr EnumTable<Value, 5> table{{
        {calendar, u"calendar", u"캘린더"},
        {friends, u"friends", u"친구"},
        {capture, u"capture", u"캡처 등록"},
        {social, u"social", u"소셜"},
        {settings, u"settings", u"설정"},
    }};

    constexpr NavTab(Value value = calendar) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

private:
    Value m_value;
};

} // namespace velto
