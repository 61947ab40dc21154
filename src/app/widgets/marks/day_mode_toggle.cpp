/*
 * Sets up a SegmentedControl for the two day view modes and translates between its segment indexes
 * and DayViewMode. setMode and mode go through kModes, as does modeChosen when the base reports a
 * pick.
 */
#include "day_mode_toggle.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The inks are pointers to members of VeltoColors, so the look names colours without fixing their
// values.
const SegmentedLook kLook{
    .width = SegmentedLook::Width::content,
    .shows = SegmentedLook::Shows::iconAlone,
    .trackPadding = 3,
    .cardShadow = elevations::segment,
    .ink = &VeltoColors::inkMuted,
    .chosenInk = &VeltoColors::accent,
    .weight = QFont::ExtraBold,
    .chosenWeight = QFont::ExtraBold,
    .icon = 20,
    .iconGap = 5,
    .padding = 10,
    .chosenPadding = 12,
    .glide = std::chrono::milliseconds(160),
};

// In the segments' order.
constexpr std::array<DayViewMode, 2> kModes{DayViewMode::schedule, DayViewMode::photos};

// A mode missing from kModes would give 2, one past the last segment, so each mode passed in needs
// an entry there.
[[nodiscard]] int indexOf(DayViewMode mode)
{
    return int(std::ranges::find(kModes, mode) - kModes.begin());
}

} // namespace

DayModeToggle::DayModeToggle(DayViewMode mode, QWidget *parent)
    : SegmentedControl(kLook,
                       {{u"mode-schedule"_s, Icon::bulletedList, u"일정"_s, u"일정 보기"_s},
                        {u"mode-photos"_s, Icon::photo, u"사진"_s, u"사진 보기"_s}},
                       indexOf(mode), parent)
{
    // Only reports the pick; the chosen segment is set through setMode.
    connect(this, &SegmentedControl::picked, this, [this](int index) { Q_EMIT modeChosen(kModes.at(index)); });
}

void DayModeToggle::setMode(DayViewMode mode)
{
    setChosen(indexOf(mode));
}

DayViewMode DayModeToggle::mode() const
{
    return kModes.at(chosen());
}

} // namespace velto
