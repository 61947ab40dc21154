#pragma once

#include "date_grid.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

class DateDayCell;
class KeyedList;
class SheetHeader;
class TextView;

// The calendar's own date picker: one month as a grid of day circles, for one date or, in the many
// mode, up to a number of dates. It reads nothing but the clock for today.
class DateSheet : public QWidget
{
    Q_OBJECT

public:
    struct Setup {
        // Present: the many-date mode with at most this many dates.
        std::optional<int> maxCount;
        QString title;
        QDate initial;
        // Days before it may not be chosen.
        std::optional<QDate> minDate;
    };

    explicit DateSheet(const Setup &setup, QWidget *parent = nullptr);

    [[nodiscard]] bool isMulti() const { return m_pick.has_value(); }
    // The chosen date of the one-date mode.
    [[nodiscard]] const QDate &selected() const { return m_selected; }
    // The chosen dates of the many-date mode, earliest first.
    [[nodiscard]] QList<QDate> chosenDates() const;
    // The first day of the month on screen.
    [[nodiscard]] const QDate &month() const { return m_month; }
    [[nodiscard]] SheetHeader *header() const { return m_header; }
    // The day circles of the month on screen.
    [[nodiscard]] QList<DateDayCell *> dayCells() const;

    void showMonth(const QDate &anyDay);
    void goToday();

Q_SIGNALS:
    void cancelled();
    void confirmed();

private:
    [[nodiscard]] bool isAllowed(const QDate &day) const;
    [[nodiscard]] QString summary() const;
    void tap(const QDate &day);
    [[nodiscard]] QWidget *monthGrid(const QDate &month);
    void fillGrid();
    void refresh();

    std::optional<MultiDatePick> m_pick;
    std::optional<QDate> m_min;
    QDate m_selected;
    QDate m_month;
    SheetHeader *m_header;
    TextView *m_summary;
    TextView *m_monthTitle;
    KeyedList *m_days;
};

// One date in a bottom sheet; none when the sheet is cancelled or dismissed. The initial date stays
// chosen even when it lies before `minDate`, until another day is tapped.
[[nodiscard]] QCoro::Task<std::optional<QDate>> showDateSheet(const QWidget *context, QDate initial, QString title,
                                                              std::optional<QDate> minDate = std::nullopt);

// One to six dates from `minDate` on, earliest first; none when the sheet is cancelled or dismissed.
[[nodiscard]] QCoro::Task<std::optional<QList<QDate>>> showMultiDateSheet(const QWidget *context, QDate minDate);

} // namespace velto
