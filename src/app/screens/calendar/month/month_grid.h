#pragma once

#include "models/birthday.h"
#include "screens/calendar/day_buckets.h"
#include "screens/calendar/event_color.h"

#include <QColor>
#include <QDate>
#include <QPointF>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace velto {

class CalendarBackdrop;
class KeyedItem;
class MonthCalendarView;
struct WeekdayRowLook;
struct DayState;

// Where the pointer last went down on the grid, in global pixels: the day memo pad opens there.
struct PointerHolder {
    std::optional<QPointF> position;
};

// What the calendar screen hands its month grid.
struct MonthGridData {
    // dayKey texts.
    QSet<QString> memoDays;
    QList<BirthdayEntry> birthdays;
    // The wide layout's grid area; none in the narrow layout.
    std::optional<double> availableHeight;
    // Its month is the one shown.
    QDate focused;
    QDate selected;
    // The window is 800 px or wider.
    bool wide = false;
    ThemesById themes;
    QSet<QString> photoDays;
    // Every entry; the grid takes each day's share, and the filtered share for the chips.
    QList<Event> events;
    std::optional<QString> themeFilter;
    // The colours of the overlay friends with entries on a day; none: no friend dots.
    std::function<QList<QColor>(const QDate &)> friendColors;
    // Free days are searched: every day is a free-day cell.
    bool freeMode = false;
    QSet<QString> freeDays;
    QDate today;
};

// The calendar tab's month: the month view with wide, narrow or free-day cells by the layout and
// the width, rows as high as the area allows, the user's background picture behind it.
class MonthGrid : public QWidget
{
    Q_OBJECT

public:
    MonthGrid(MonthGridData grid, std::shared_ptr<PointerHolder> pointer, QWidget *parent = nullptr);

    void setData(MonthGridData grid);
    [[nodiscard]] const MonthGridData &gridData() const { return m_data; }
    // The day's entries in display order, as its cell has them, while the grid keeps the day
    // sorted: the shown month and its neighbours. None for another day.
    [[nodiscard]] std::optional<QList<Event>> entriesOn(const QDate &day) const;
    [[nodiscard]] MonthCalendarView *view() const { return m_view; }
    [[nodiscard]] CalendarBackdrop *backdrop() const { return m_backdrop; }
    // Wide cells: the wide layout with columns of at least 66 px.
    [[nodiscard]] bool usesWideCells() const { return m_wideCells; }

Q_SIGNALS:
    void daySelected(const QDate &day, const QDate &focused);
    void pageChanged(const QDate &focused);
    void dayLongPressed(const QDate &day);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Chooses the cells, rows and weekday labels for the width and the month; rebuilds the
    // cells when their kind changed.
    void arrange();
    // Wide cells for the layout and the present width.
    [[nodiscard]] bool wantsWideCells() const;
    // The weekday labels and the rows for the kind of cells in use.
    [[nodiscard]] WeekdayRowLook weekdayLook() const;
    [[nodiscard]] std::function<double(const QDate &month)> rowHeights() const;
    void bucket();
    [[nodiscard]] KeyedItem cellFor(const DayState &state) const;

    MonthGridData m_data;
    std::shared_ptr<PointerHolder> m_pointer;
    DayBuckets m_buckets;
    // The list m_buckets sorted, shared with the data it came in.
    QList<Event> m_bucketed;
    bool m_wideCells = false;
    bool m_freeCells = false;
    MonthCalendarView *m_view;
    CalendarBackdrop *m_backdrop;
};

} // namespace velto
