/*
 * Pins the order of the navigation tabs together with the name and label of each.
 */
#include "models/nav_tab.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(NavTabOrder, FiveTabsWithTheirNamesAndLabels)
{
    const std::tuple<NavTab, QString, QString> expected[] = {
        {NavTab::calendar, u"calendar"_s, u"캘린더"_s},  {NavTab::friends, u"friends"_s, u"친구"_s},
        {NavTab::capture, u"capture"_s, u"캡처 등록"_s}, {NavTab::social, u"social"_s, u"소셜"_s},
        {NavTab::settings, u"settings"_s, u"설정"_s},
    };
    // The loop runs over values() but also indexes the table, so a differing size must stop the
    // test before it reads past the end. A new tab needs a row at its own position.
    ASSERT_EQ(NavTab::values().size(), std::size(expected));
    for (std::size_t i = 0; i < NavTab::values().size(); ++i) {
        const auto &[tab, name, label] = expected[i];
        EXPECT_EQ(NavTab::values()[i], tab);
        EXPECT_EQ(tab.name(), name);
        EXPECT_EQ(tab.label(), label);
    }
}

} // namespace
} // namespace velto
