#include "month_grid.h"

#include "free_day_cell.h"
#include "models/day_photo.h"
#include "month_calendar_view.h"
#include "month_rules.h"
#include "narrow_day_cell.h"
#include "providers/friends/birthday_providers.h"
#include "wide_day_cell.h"
#include "widgets/photo/calendar_backdrop.h"
#include "widgets/tour/tour_anchor.h"

#include <QBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

MonthGrid::MonthGrid(MonthGridData grid, std::shared_ptr<PointerHolder> pointer, QWidget *parent)
    : QWidget(parent), m_data(std::move(grid)), m_pointer(std::move(pointer))
{
    // The view starts with the cells, rows and labels of the grid's first size, so that it builds
    // its month once.
    bucket();
    m_wideCells = wantsWideCells();
    m_freeCells = m_data.freeMode;
    m_view = new MonthCalendarView(m_data.focused, {.rowHeights = rowHeights(),
                                                    .weekdays = weekdayLook(),
                                                    .longPress = true,
                                                    .cells = [this](const DayState &state) { return cellFor(state); }});
    m_backdrop = new CalendarBackdrop(m_view);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_backdrop);
    m_view->setSelectedDay(m_data.selected);
    m_view->setToday(m_data.today);

    connect(m_view, &MonthCalendarView::pointerDown, this, [this](QPointF global) { m_pointer->position = global; });
    connect(m_view, &MonthCalendarView::daySelected, this, &MonthGrid::daySelected);
    connect(m_view, &MonthCalendarView::dayLongPressed, this, &MonthGrid::dayLongPressed);
    connect(m_view, &MonthCalendarView::pageChanged, this, [this](const QDate &focused) {
        // The month's neighbours were built before the new month's entries were sorted by day.
        m_data.focused = focused;
        bucket();
        arrange();
        m_view->refreshAllCells();
        Q_EMIT pageChanged(focused);
    });
}

void MonthGrid::setData(MonthGridData grid)
{
    m_data = std::move(grid);
    m_view->setFocusedDay(m_data.focused);
    m_view->setToday(m_data.today);
    bucket();
    arrange();
    // The selected day last: it refreshes the cells with the new buckets.
    if (m_view->selectedDay() != m_data.selected)
        m_view->setSelectedDay(m_data.selected);
    else
        m_view->refreshCells();
}

std::optional<QList<Event>> MonthGrid::entriesOn(const QDate &day) const
{
    return m_buckets.spans(day) ? std::optional(m_buckets.on(day)) : std::nullopt;
}

void MonthGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void MonthGrid::bucket()
{
    // The shown month and its neighbours, which the view keeps built.
    const QDate month(m_data.focused.year(), m_data.focused.month(), 1);
    const QDate first = month.addMonths(-1);
    // Most new data (a selection, a resize, another input) holds the very list sorted last time.
    if (m_bucketed.isSharedWith(m_data.events) && m_buckets.first() == first)
        return;
    m_bucketed = m_data.events;
    m_buckets = DayBuckets(m_data.events, first, month.addMonths(2).addDays(-1));
}

bool MonthGrid::wantsWideCells() const
{
    return m_data.wide && !isCompactGrid(width());
}

WeekdayRowLook MonthGrid::weekdayLook() const
{
    if (m_wideCells)
        return {.labels = WeekdayLabels::wide, .height = wideWeekdayRowHeight};
    return {.labels = WeekdayLabels::plain, .height = plainWeekdayRowHeight};
}

std::function<double(const QDate &month)> MonthGrid::rowHeights() const
{
    if (m_wideCells)
        return [available = m_data.availableHeight](const QDate &month) { return wideRowHeight(available, month); };
    return [](const QDate &) { return narrowRowHeight; };
}

void MonthGrid::arrange()
{
    const bool wideCells = wantsWideCells();
    const bool kindChanged = wideCells != std::exchange(m_wideCells, wideCells) ||
                             m_data.freeMode != std::exchange(m_freeCells, m_data.freeMode);
    m_view->setWeekdays(weekdayLook());
    m_view->setRowHeights(rowHeights());
    if (kindChanged)
        m_view->setCellFactory([this](const DayState &state) { return cellFor(state); });
}

namespace {

// The selected day's cell stands inside the tour anchor of the day memo, the others bare: `cell`
// is the day's cell brought up to date, `anchor` the anchor that held the day's cell so far.
[[nodiscard]] QWidget *anchoredWhenSelected(QWidget *cell, TourAnchor *anchor, bool selected)
{
    const bool sameCell = anchor != nullptr && anchor->child() == cell;
    if (!selected)
        return sameCell ? anchor->takeChild() : cell;
    return sameCell ? anchor : new TourAnchor(u"calendar.memoDay"_s, cell);
}

// The day's cell of the kind `Cell`, the day's cell so far (`previous`, bare or anchored) brought up
// to date when it is one.
template <typename Cell, typename Data>
[[nodiscard]] QWidget *dayCell(const Data &data, QWidget *previous)
{
    auto *anchor = qobject_cast<TourAnchor *>(previous);
    QWidget *const cell = updatedOrNew<Cell>(anchor != nullptr ? anchor->child() : previous, data);
    return anchoredWhenSelected(cell, anchor, data.isSelected);
}

} // namespace

KeyedItem MonthGrid::cellFor(const DayState &state) const
{
    const QDate &day = state.day;
    const QString key = dayKey(day);
    if (m_data.freeMode) {
        return KeyedItem(
            key,
            FreeDayCellData{.day = day,
                            .isSelected = state.isSelected,
                            .isToday = state.isToday,
                            .isPast = day < m_data.today,
                            .isFree = m_data.freeDays.contains(key),
                            .wide = m_data.wide},
            [](const FreeDayCellData &cell, QWidget *previous) { return updatedOrNew<FreeDayCell>(previous, cell); });
    }
    const QList<Event> &events = m_buckets.on(day);
    const bool hasMemo = m_data.memoDays.contains(key);
    const bool hasBirthday = !birthdaysOn(m_data.birthdays, day).isEmpty();
    if (m_wideCells) {
        return KeyedItem(
            key,
            WideDayCellData{.day = day,
                            .isToday = state.isToday,
                            .isSelected = state.isSelected,
                            .events = events,
                            .chipEvents = filteredByTheme(events, m_data.themeFilter),
                            .themes = m_data.themes,
                            .hasPhoto = m_data.photoDays.contains(key),
                            .hasMemo = hasMemo,
                            .hasBirthday = hasBirthday,
                            .friendColors = m_data.friendColors ? m_data.friendColors(day) : QList<QColor>{}},
            &dayCell<WideDayCell, WideDayCellData>);
    }
    return KeyedItem(key,
                     NarrowDayCellData{.day = day,
                                       .isToday = state.isToday,
                                       .isSelected = state.isSelected,
                                       .events = events,
                                       .hasMemo = hasMemo,
                                       .hasBirthday = hasBirthday},
                     &dayCell<NarrowDayCell, NarrowDayCellData>);
}

} // namespace velto
