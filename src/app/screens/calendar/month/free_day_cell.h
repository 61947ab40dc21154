#pragma once

#include "day_cell_rules.h"

#include <QDate>
#include <QWidget>

namespace velto {

// What a free-day cell shows.
struct FreeDayCellData {
    QDate day;
    bool isSelected = false;
    bool isToday = false;
    // Before today.
    bool isPast = false;
    // Among the month's days painted free.
    bool isFree = false;
    // The wide layout: a smaller circle at the top of the cell instead of one in its middle.
    bool wide = false;

    friend bool operator==(const FreeDayCellData &, const FreeDayCellData &) = default;
};

// A day of the month while free days are searched: a circle with the day number, its look by
// freeCellLook.
class FreeDayCell : public QWidget
{
    Q_OBJECT

public:
    static constexpr double wideCircle = 30;
    static constexpr double narrowCircle = 38;

    explicit FreeDayCell(FreeDayCellData cell, QWidget *parent = nullptr);

    void setData(FreeDayCellData cell);
    [[nodiscard]] FreeCellLook look() const;
    [[nodiscard]] QRectF circle() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FreeDayCellData m_data;
};

} // namespace velto
