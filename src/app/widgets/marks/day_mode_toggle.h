#pragma once

#include "models/day_view_mode.h"

#include <QWidget>

#include <array>

namespace velto {

class DayModeSegment;

// The two-segment switch of the day panel between its entries ("일정") and its photos ("사진"):
// the selected segment is a raised card with its icon and label, the other shows its icon alone.
// Choosing a segment reports its mode, also when it is selected already; the owner sets the mode.
class DayModeToggle : public QWidget
{
    Q_OBJECT

public:
    explicit DayModeToggle(DayViewMode mode, QWidget *parent = nullptr);

    void setMode(DayViewMode mode);
    [[nodiscard]] DayViewMode mode() const { return m_mode; }

Q_SIGNALS:
    void modeChosen(velto::DayViewMode mode);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DayViewMode m_mode;
    std::array<DayModeSegment *, 2> m_segments{};
};

} // namespace velto
