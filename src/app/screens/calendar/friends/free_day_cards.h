#pragma once

#include "models/free_day.h"
#include "widgets/panel.h"

#include <QStringList>

#include <optional>

class QHBoxLayout;

namespace velto {

class TimeGauge;

// The selected day is free for everybody: who, the longest common gap, the day's gauge, and
// "단톡방에 공유" and "약속 잡기".
class FreeDayCard : public Panel
{
    Q_OBJECT

public:
    // `names` starts with "나".
    FreeDayCard(const QStringList &names, const FreeDay &day, QWidget *parent = nullptr);

    // The line under the title: the longest common gap, or the whole day.
    [[nodiscard]] static QString rangeText(const FreeDay &day);

    // A button floats over the last `width` px of the card (the narrow calendar's add button), and
    // so over its buttons whenever the page scrolls them under it: they keep clear of it, sharing
    // the room left, and a label is cut only where that is too little.
    void setFloatingAtEnd(int width);

Q_SIGNALS:
    void shareRequested();
    void planRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showGaugeColor();

    TimeGauge *m_gauge;
    QHBoxLayout *m_buttons;
};

// The selected day is not free for everybody (or lies in the past): why, and a way to the next
// common free day of the month, or to the next month.
class NotFreeDayCard : public Panel
{
    Q_OBJECT

public:
    // `nextFreeLabel` as freeDayJumpLabel gives it; none when the month has no such day.
    NotFreeDayCard(bool past, const std::optional<QString> &nextFreeLabel, QWidget *parent = nullptr);

Q_SIGNALS:
    void nextFreeDayRequested();
    void nextMonthRequested();
};

} // namespace velto
