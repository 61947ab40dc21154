#pragma once

#include <QWidget>

namespace velto {

class TimeWheel;

// The time-of-day picker of the time sheet: wheels for 오전/오후, the hour and the minute in
// 5-minute steps over a highlighted band. A turn by the user reports the minute the wheels show
// (changed()); a new value from the owner turns the wheels there the short way round, and the
// rows passed meanwhile are not reported as turns.
class VeltoTimeWheels : public QWidget
{
    Q_OBJECT

public:
    explicit VeltoTimeWheels(int value, QWidget *parent = nullptr);

    // The minute to show; anything, snapped to 5 minutes within the day.
    void setValue(int value);
    [[nodiscard]] int value() const { return m_value; }
    [[nodiscard]] TimeWheel *halfDayWheel() const { return m_halfDay; }
    [[nodiscard]] TimeWheel *hourWheel() const { return m_hour; }
    [[nodiscard]] TimeWheel *minuteWheel() const { return m_minute; }
    // How many of the turns started here are still under way.
    [[nodiscard]] int rolling() const { return m_rolling; }

Q_SIGNALS:
    void changed(int minute);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void report();
    void roll(TimeWheel *wheel, int row);

    int m_value;
    TimeWheel *m_halfDay;
    TimeWheel *m_hour;
    TimeWheel *m_minute;
    int m_rolling = 0;
};

} // namespace velto
