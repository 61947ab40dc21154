#pragma once

#include <QDate>
#include <QWidget>

namespace velto {

// The small box a plan's day stands in, on the strip and in the full list: the weekday's letter
// above the day of the month, in the plan-date colours of the palette.
class PlanDateBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize boxSize{46, 52};

    explicit PlanDateBox(const QDate &date, QWidget *parent = nullptr);

    // "월".."일".
    [[nodiscard]] const QString &weekdayText() const { return m_weekday; }
    [[nodiscard]] const QString &dayText() const { return m_day; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_weekday;
    QString m_day;
};

} // namespace velto
