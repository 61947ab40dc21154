#pragma once

#include "month_page.h"
#include "weekday_row.h"
#include "widgets/gestures/wheel_notches.h"

#include <QDate>
#include <QWidget>

#include <initializer_list>

namespace velto {

class HorizontalPager;
class IconButton;
class TextView;

// A month calendar from January 2000 to December 2100, turned a month at a time by a sideways
// drag, the header's chevrons or the wheel: the title ("2025년 3월"), a row of weekday names from
// Sunday and the days of the month in 4 to 6 week rows of a height chosen per month, each day a
// cell the caller's factory builds (plain cells with today, selection and an optional dot without
// one), everything kept together at the top. Only the shown month and its neighbours exist. Taps
// report the day, long presses too where allowed, and every press reports where it went down.
// Vertical drags, and a vertical wheel where a scroll area around can scroll, are left to it.
//
// The keyboard does what the pointer does: on the focused month the arrow keys move the selected
// day by a day or a week, Page Up and Page Down by a month and Home and End to the month's ends,
// turning the month as the day leaves it; Enter is a tap and the menu key a long press on the
// selected day.
class MonthCalendarView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int headerHeight = 64;

    // The row height of a month's weeks.
    using RowHeights = std::function<double(const QDate &month)>;

    struct Options {
        double rowHeight = 52;
        // Rows as high as each month asks, as setRowHeights gives them; none: rowHeight for all.
        RowHeights rowHeights;
        WeekdayRowLook weekdays;
        bool longPress = false;
        // None: plain cells.
        DayCellFactory cells;
        // Days the plain cells mark with a dot.
        std::function<bool(const QDate &)> marked;
    };

    MonthCalendarView(const QDate &focused, Options options, QWidget *parent = nullptr);

    // The day whose month is shown.
    [[nodiscard]] const QDate &focusedDay() const { return m_focused; }
    void setFocusedDay(const QDate &day);
    [[nodiscard]] const QDate &selectedDay() const { return m_selected; }
    void setSelectedDay(const QDate &day);
    void setToday(const QDate &day);
    void setRowHeight(double rowHeight);
    // Rows as high as each month asks, so that a month sliding in has its own rows before it lands.
    void setRowHeights(RowHeights rowHeights);
    // The rows of the month shown.
    [[nodiscard]] double rowHeight() const { return rowHeightOf(m_focused); }
    void setWeekdays(const WeekdayRowLook &look);
    void setCellFactory(DayCellFactory cells);
    // Asks the factory again for every day of the pages that exist, for new data behind the cells:
    // the shown month's at once, its neighbours' once the events pending now were handled (the
    // repaint of the shown month among them), or before either could come into view; all at once
    // while a page slides.
    void refreshCells();
    // The same for every page at once.
    void refreshAllCells();

    [[nodiscard]] QString title() const;
    [[nodiscard]] MonthPage *currentPage() const;
    [[nodiscard]] HorizontalPager *pager() const { return m_pager; }

Q_SIGNALS:
    // A tap on a day; the focused day is now that day.
    void daySelected(const QDate &day, const QDate &focused);
    // The month turned; the focused day is the 1st of the new month, the selected day stays.
    void pageChanged(const QDate &focused);
    void dayLongPressed(const QDate &day);
    // Every press on the days, with the pointer's global position.
    void pointerDown(QPointF globalPosition);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    [[nodiscard]] QWidget *buildPage(int index);
    [[nodiscard]] double rowHeightOf(const QDate &month) const;
    // Selects the day as a tap would, turning to its month first.
    void moveSelectionTo(const QDate &day);
    // Whether a scroll area around the view has room to scroll up or down.
    [[nodiscard]] bool canScrollAround() const;
    [[nodiscard]] DayCellFactory cellFactory() const;
    void showMonth();
    // Turns the pager to the month at `index`, its neighbours brought up to date first.
    void turnTo(int index, bool animated = true);
    // Refreshes the neighbours when a refresh left them behind, and the shown page too when the
    // pager turned since.
    void catchUpNeighbours();
    // Refreshes the pages at these offsets from the shown one.
    void fillPages(std::initializer_list<int> offsets);

    Options m_options;
    RowHeights m_rowHeights;
    QDate m_focused;
    QDate m_selected;
    QDate m_today;
    IconButton *m_previous;
    TextView *m_title;
    IconButton *m_next;
    WeekdayRow *m_weekdays;
    HorizontalPager *m_pager;
    WheelNotches m_notches;
    bool m_neighboursBehind = false;
    // The page shown when they were left behind.
    int m_shownWhenBehind = 0;
    // The refresh whose wait fills them; the waits of those before it do nothing.
    quint64 m_lastRefresh = 0;
};

} // namespace velto
