#pragma once

#include "widgets/desktop/pressable.h"

#include <QDate>

namespace velto {

// One day of the date sheet's month: its number in a circle, filled while chosen and ringed while
// it is today. A day that may not be chosen is dimmed and takes no taps.
class DateDayCell : public Pressable
{
    Q_OBJECT

public:
    static constexpr int cellHeight = 44;
    static constexpr int circleSize = 38;

    DateDayCell(const QDate &date, bool allowed, QWidget *parent = nullptr);

    void setMarks(bool chosen, bool today);
    [[nodiscard]] const QDate &date() const { return m_date; }

    [[nodiscard]] QSize sizeHint() const override { return {circleSize + 2, cellHeight}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, cellHeight}; }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent *event) override;

private:
    QDate m_date;
    bool m_today = false;
};

} // namespace velto
