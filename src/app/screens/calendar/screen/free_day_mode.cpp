/*
 * Settles what a press of the free-day button leads to, with a mode that is already on decided
 * before candidates are looked at, and fills the picked count into the hint.
 */
#include "free_day_mode.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

FreeDayToggle freeDayToggle(bool leftFriendCalendar, bool modeOn, bool anyCandidate, bool overlayOn)
{
    if (modeOn)
        return leftFriendCalendar ? FreeDayToggle{} : FreeDayToggle{.mode = false};
    if (anyCandidate)
        return {.mode = true};
    return {.message = overlayOn ? u"친구를 한 명 이상 켜 주세요"_s : u"친구를 먼저 추가해 주세요"_s};
}

QString freePickHintText(qsizetype picked)
{
    return u"함께 비는 날을 볼 친구를 골라 주세요 · %1명 선택"_s.arg(picked);
}

} // namespace velto
