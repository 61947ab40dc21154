#pragma once

#include "models/day_view_mode.h"
#include "widgets/buttons/segmented_control.h"

namespace velto {

// The two-segment switch of the day panel between its entries ("일정") and its photos ("사진"):
// the selected segment is a raised card with its icon and label, the other shows its icon alone.
// Choosing a segment reports its mode, also when it is selected already; the owner sets the mode.
class DayModeToggle : public SegmentedControl
{
    Q_OBJECT

public:
    explicit DayModeToggle(DayViewMode mode, QWidget *parent = nullptr);

    void setMode(DayViewMode mode);
    [[nodiscard]] DayViewMode mode() const;

Q_SIGNALS:
    void modeChosen(velto::DayViewMode mode);
};

} // namespace velto
