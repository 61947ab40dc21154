/*
 * Checks how an environment variable is parsed and that its answer decides whether motion is
 * reduced.
 */
#include "services/window/desktop_motion.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(DesktopMotion, TheEnvironmentSaysYesNoOrNothing)
{
    // Letter case and surrounding spaces are ignored. Empty or unknown text gives no answer, which
    // is distinct from false.
    const std::pair<QByteArray, std::optional<bool>> cases[] = {
        {"1", true},      {"true", true}, {"ON", true},       {" on ", true},      {"0", false},
        {"false", false}, {"Off", false}, {"", std::nullopt}, {"2", std::nullopt}, {"yes please", std::nullopt},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(DesktopMotion::parseOverride(value), expected) << value.constData();
}

TEST(DesktopMotion, TheEnvironmentOverridesTheDesktop)
{
    {
        // Both answers are tried, so whichever setting the desktop has, one case must go against
        // it.
        const test::ScopedEnvironment reduced(DesktopMotion::overrideVariable, "1");
        EXPECT_TRUE(DesktopMotion().isReduced());
    }
    {
        const test::ScopedEnvironment full(DesktopMotion::overrideVariable, "0");
        EXPECT_FALSE(DesktopMotion().isReduced());
    }
}

} // namespace
} // namespace velto
