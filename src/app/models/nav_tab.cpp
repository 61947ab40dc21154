/*
 * Gives a tab its fixed name and its Korean label, both looked up by the tab's value in one table.
 */
#include "nav_tab.h"

#include "base/named_enum.h"

namespace velto {

namespace {

constexpr std::array<EnumEntry<NavTab::Value>, 5> kTabs{{
    {NavTab::calendar, u"calendar", u"캘린더"},
    {NavTab::friends, u"friends", u"친구"},
    {NavTab::capture, u"capture", u"캡처 등록"},
    {NavTab::social, u"social", u"소셜"},
    {NavTab::settings, u"settings", u"설정"},
}};

} // namespace

QString NavTab::name() const
{
    return QString::fromUtf16(enumEntry(kTabs, m_value).name);
}

QString NavTab::label() const
{
    return QString::fromUtf16(enumEntry(kTabs, m_value).label);
}

} // namespace velto
