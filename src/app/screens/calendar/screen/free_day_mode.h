#pragma once

#include <QString>

#include <optional>

namespace velto {

// What a press of the free-day button does once a friend's calendar, if one was shown, has made
// way for the own one: the mode to set, if it changes, or the message to show instead.
struct FreeDayToggle {
    std::optional<bool> mode;
    std::optional<QString> message;

    friend bool operator==(const FreeDayToggle &, const FreeDayToggle &) = default;
};

// Switching the mode on needs a candidate; a press that only left a friend's calendar keeps the
// mode on, so the free days of the own calendar show at once.
[[nodiscard]] FreeDayToggle freeDayToggle(bool leftFriendCalendar, bool modeOn, bool anyCandidate, bool overlayOn);

// "함께 비는 날을 볼 친구를 골라 주세요 · 2명 선택"
[[nodiscard]] QString freePickHintText(qsizetype picked);

} // namespace velto
