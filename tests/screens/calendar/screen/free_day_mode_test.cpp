/*
 * Checks the decision behind a press of the free-day button without building a widget. Four flags
 * go into freeDayToggle, and its result is compared with one that carries a new mode, a message to
 * show, or neither. The wording of the hint that counts the picked friends is checked separately.
 */
#include "screens/calendar/screen/free_day_mode.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

struct ToggleCase {
    // Becomes part of the generated test's name, so it has to be unique in the list and hold only
    // letters, digits and underscores.
    const char *name;
    bool leftFriendCalendar;
    bool modeOn;
    bool anyCandidate;
    bool overlayOn;
    FreeDayToggle expected;
};

class FreeDayButtonPress : public ::testing::TestWithParam<ToggleCase>
{
};

TEST_P(FreeDayButtonPress, DecidesTheModeOrTheMessage)
{
    const ToggleCase &press = GetParam();
    EXPECT_EQ(freeDayToggle(press.leftFriendCalendar, press.modeOn, press.anyCandidate, press.overlayOn),
              press.expected);
}

INSTANTIATE_TEST_SUITE_P(
    FreeDayMode, FreeDayButtonPress,
    ::testing::Values(
        ToggleCase{"OnWithACandidate", false, false, true, false, {.mode = true}},
        ToggleCase{"OnFromAFriendsCalendar", true, false, true, false, {.mode = true}},
        ToggleCase{"NoFriendYet", false, false, false, false, {.message = u"친구를 먼저 추가해 주세요"_s}},
        ToggleCase{
            "NoFriendShownOnTheOverlay", false, false, false, true, {.message = u"친구를 한 명 이상 켜 주세요"_s}},
        ToggleCase{"OffOnTheOwnCalendar", false, true, true, false, {.mode = false}},
        ToggleCase{"KeptOnWhenLeavingAFriendsCalendar", true, true, true, false, {}}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(FreeDayMode, TheHintCountsThePickedFriends)
{
    EXPECT_EQ(freePickHintText(0), u"함께 비는 날을 볼 친구를 골라 주세요 · 0명 선택"_s);
    EXPECT_EQ(freePickHintText(3), u"함께 비는 날을 볼 친구를 골라 주세요 · 3명 선택"_s);
}

} // namespace
} // namespace velto
