#pragma once

#include "month_page.h"

#include <QWidget>

namespace velto {

// The month view's own day cell, for callers without cells of their own: the number, on the
// primary colour when selected or a faint tint when today, with a dot under it for a marked day.
class PlainDayCell : public QWidget
{
    Q_OBJECT

public:
    PlainDayCell(const DayState &state, bool marked, QWidget *parent = nullptr);

    void setData(const DayState &state, bool marked);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DayState m_state;
    bool m_marked;
};

} // namespace velto
