#pragma once

#include "models/birthday.h"
#include "models/event.h"
#include "widget_look.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <array>

class QGridLayout;

namespace velto {

class NarrowDayCell;
class PressableArea;
class TextView;

// What the card's month grid shows.
struct WidgetMonth {
    QDate month; // its first day
    QDate selected;
    QDate today;
    QList<Event> events;
    QSet<QString> memoDays; // day keys
    QList<BirthdayEntry> birthdays;
    WidgetLook look;
};

// The weekday letters from Sunday and the month's weeks of narrow day cells, 46 px high. A cell
// pressed reports its day.
class WidgetMonthGrid : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cellHeight = 46;

    explicit WidgetMonthGrid(QWidget *parent = nullptr);

    void show(const WidgetMonth &month);

Q_SIGNALS:
    void dayPressed(const QDate &day);

private:
    static constexpr int kMaxRows = 6;

    struct Slot {
        PressableArea *area = nullptr;
        NarrowDayCell *cell = nullptr;
        QWidget *blank = nullptr;
        QDate day;
    };

    std::array<TextView *, 7> m_weekdays{};
    std::array<Slot, kMaxRows * 7> m_slots{};
};

} // namespace velto
