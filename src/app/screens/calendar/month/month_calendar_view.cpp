/*
 * Shows one month at a time in a pager, under a title and a weekday row, and turns taps, keys and
 * the wheel into month turns and day signals. Chevrons, keys and wheel turn the month through
 * turnTo; on a page change the focused day, the title and the pager's height follow the new index.
 * The cells come from a factory that is asked again, with the selected day and today, whenever a
 * page is filled. After a change the shown page is filled at once, and its neighbours are marked
 * as behind and filled later, or before a turn or drag can show them.
 */
#include "month_calendar_view.h"

#include "base/pending_events_wait.h"
#include "models/day_photo.h"
#include "models/korean_format.h"
#include "models/time_range.h"
#include "month_rules.h"
#include "plain_day_cell.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/pager/horizontal_pager.h"
#include "widgets/photo/photo_halo.h"
#include "widgets/text_view.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kTitleLook{&AppTextTheme::titleLarge, &AppColorScheme::onSurface};

// What a plain cell shows.
struct PlainCellInputs {
    DayState state;
    bool marked = false;

    // Compares all that the cell is given, so equal inputs ask for the same cell.
    friend bool operator==(const PlainCellInputs &, const PlainCellInputs &) = default;
};

} // namespace

// The order of the members matters: title() reads m_focused, and buildPage, which the pager calls
// for its pages, reads the options, row heights, selected day and today. All of these are declared
// before the widgets that need them. The row heights are moved out of m_options, so only
// m_rowHeights may be asked afterwards.
MonthCalendarView::MonthCalendarView(const QDate &focused, Options options, QWidget *parent)
    : QWidget(parent), m_options(std::move(options)), m_rowHeights(std::move(m_options.rowHeights)),
      m_focused(std::clamp(focused, calendarFirstDay, calendarLastDay)), m_selected(m_focused),
      m_today(QDate::currentDate()), m_previous(new IconButton(Icon::chevronLeft, u"이전 달"_s)),
      m_title(new TextView(title(), kTitleLook)), m_next(new IconButton(Icon::chevronRight, u"다음 달"_s)),
      m_weekdays(new WeekdayRow(m_options.weekdays)),
      m_pager(new HorizontalPager(monthCount(), monthIndex(m_focused), [this](int index) { return buildPage(index); }))
{
    m_previous->setObjectName(u"month-previous"_s);
    m_next->setObjectName(u"month-next"_s);
    for (IconButton *button : {m_previous, m_next})
        standOnPhotoHalo(button, [button] { return button->ink(); });
    m_title->setObjectName(u"month-title"_s);
    m_title->setAlignment(Qt::AlignCenter);
    // The view handles both itself: the wheel may belong to a scroll area around, and the keys
    // move the selected day, not just the page.
    m_pager->setWheelTurnsPages(false);
    m_pager->setKeysTurnPages(false);
    m_pager->setAccessibleName(u"달력"_s);
    m_pager->setObjectName(u"month-days"_s);

    auto *header = new QWidget;
    header->setFixedHeight(headerHeight);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(4, 0, 4, 8);
    row->addWidget(m_previous);
    row->addWidget(m_title, 1);
    row->addWidget(m_next);

    // The widgets made above without a parent get one as the layouts take them in.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(m_weekdays);
    column->addWidget(m_pager);
    // Room left over stays below the weeks, never between the title, the weekdays and the rows.
    column->addStretch(1);

    connect(m_previous, &QAbstractButton::clicked, this, [this] { turnTo(m_pager->currentIndex() - 1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { turnTo(m_pager->currentIndex() + 1); });
    // Neighbours are caught up first, since one of them is now the shown page. m_focused must be
    // set before showMonth, which takes the title and the number of rows from it, and listeners
    // hear of the turn last, when the view agrees with the new month.
    connect(m_pager, &HorizontalPager::currentIndexChanged, this, [this](int index) {
        catchUpNeighbours();
        m_focused = monthOfIndex(index);
        showMonth();
        Q_EMIT pageChanged(m_focused);
    });
    // A drag brings a neighbour into view without going through turnTo, so it is caught up here.
    // The press that began the drag is called off.
    connect(m_pager, &HorizontalPager::dragStarted, this, [this] {
        catchUpNeighbours();
        if (MonthPage *page = currentPage())
            page->cancelPress();
    });
    showMonth();
}

void MonthCalendarView::setFocusedDay(const QDate &day)
{
    // A day outside the calendar's range counts as the nearest end of it.
    const QDate focused = std::clamp(day, calendarFirstDay, calendarLastDay);
    const bool otherMonth = monthIndex(focused) != monthIndex(m_focused);
    m_focused = focused;
    if (otherMonth)
        turnTo(monthIndex(focused), false);
}

void MonthCalendarView::setSelectedDay(const QDate &day)
{
    if (day == m_selected)
        return;
    m_selected = day;
    refreshCells();
}

void MonthCalendarView::setToday(const QDate &day)
{
    if (day == m_today)
        return;
    m_today = day;
    refreshCells();
}

void MonthCalendarView::setRowHeight(double rowHeight)
{
    setRowHeights([rowHeight](const QDate &) { return rowHeight; });
}

void MonthCalendarView::setRowHeights(RowHeights rowHeights)
{
    // Changes the pages around the shown one in place, without filling their cells again; pages
    // made later ask for their height in buildPage. showMonth then fits the pager to the shown
    // month's new rows.
    m_rowHeights = std::move(rowHeights);
    for (int index = m_pager->currentIndex() - 1; index <= m_pager->currentIndex() + 1; ++index) {
        if (auto *page = static_cast<MonthPage *>(m_pager->page(index)))
            page->setRowHeight(rowHeightOf(page->month()));
    }
    showMonth();
}

double MonthCalendarView::rowHeightOf(const QDate &month) const
{
    return m_rowHeights ? m_rowHeights(month) : m_options.rowHeight;
}

void MonthCalendarView::setWeekdays(const WeekdayRowLook &look)
{
    if (look == m_options.weekdays)
        return;
    m_options.weekdays = look;
    m_weekdays->setLook(look);
}

void MonthCalendarView::setCellFactory(DayCellFactory cells)
{
    // Pages built anew are filled from the new factory by buildPage. An empty factory brings the
    // plain cells back.
    m_options.cells = std::move(cells);
    m_pager->rebuildPages();
    showMonth();
}

void MonthCalendarView::refreshCells()
{
    // A page sliding in is in view already.
    if (m_pager->isSliding()) {
        refreshAllCells();
        return;
    }
    if (MonthPage *page = currentPage())
        page->fill(cellFactory(), m_selected, m_today);
    // Out of sight, they need not hold up the shown month's repaint, nor what it posts. Each
    // refresh waits anew: the wait of one before, posted ahead of this repaint, would run first.
    m_shownWhenBehind = m_pager->currentIndex();
    // The number lets only the latest wait act: after refreshes 1 and 2 in a row, the wait of 1
    // finds 2 and does nothing. If a turn or drag caught up in the meantime, the cleared flag
    // makes the last wait do nothing either.
    m_neighboursBehind = true;
    runAfterRepaint(this, [this, refresh = ++m_lastRefresh] {
        if (refresh == m_lastRefresh)
            catchUpNeighbours();
    });
}

void MonthCalendarView::refreshAllCells()
{
    // Cleared so that a wait still pending does not fill the neighbours a second time.
    m_neighboursBehind = false;
    fillPages({-1, 0, 1});
}

void MonthCalendarView::catchUpNeighbours()
{
    // Reads and clears the mark in one step, so calls with nothing left behind cost next to
    // nothing.
    if (!std::exchange(m_neighboursBehind, false))
        return;
    // Every page when the pager turned since, bringing a neighbour to the middle.
    if (m_pager->currentIndex() == m_shownWhenBehind)
        fillPages({-1, 1});
    else
        fillPages({-1, 0, 1});
}

void MonthCalendarView::fillPages(std::initializer_list<int> offsets)
{
    const DayCellFactory cells = cellFactory();
    for (const int offset : offsets) {
        // The cast holds because buildPage makes the pager's pages, each a MonthPage. An offset
        // with no page, as beyond the first or last month, is skipped.
        if (auto *page = static_cast<MonthPage *>(m_pager->page(m_pager->currentIndex() + offset)))
            page->fill(cells, m_selected, m_today);
    }
}

void MonthCalendarView::turnTo(int index, bool animated)
{
    catchUpNeighbours();
    m_pager->setCurrentIndex(index, animated);
}

QString MonthCalendarView::title() const
{
    return koreanDate(m_focused, u"yyyy년 M월");
}

MonthPage *MonthCalendarView::currentPage() const
{
    return static_cast<MonthPage *>(m_pager->currentPage());
}

QWidget *MonthCalendarView::buildPage(int index)
{
    const QDate month = monthOfIndex(index);
    auto *page = new MonthPage(month, rowHeightOf(month), m_options.longPress);
    // Filled before the pager gets it, so a new page is up to date even while its neighbours are
    // marked as behind.
    page->fill(cellFactory(), m_selected, m_today);
    connect(page, &MonthPage::pressed, this, &MonthCalendarView::pointerDown);
    // A tap moves only the focused day here; m_selected changes once setSelectedDay is called,
    // unlike with the keys, where moveSelectionTo does both.
    connect(page, &MonthPage::tapped, this, [this](const QDate &day) {
        m_focused = day;
        Q_EMIT daySelected(day, m_focused);
    });
    connect(page, &MonthPage::longPressed, this, &MonthCalendarView::dayLongPressed);
    return page;
}

DayCellFactory MonthCalendarView::cellFactory() const
{
    if (m_options.cells)
        return m_options.cells;
    // The factory holds its own copy of `marked`. It is tested before the call, because calling an
    // empty std::function throws; without one no day is marked.
    return [marked = m_options.marked](const DayState &state) {
        return KeyedItem(dayKey(state.day), PlainCellInputs{.state = state, .marked = marked && marked(state.day)},
                         [](const PlainCellInputs &cell, QWidget *previous) {
                             return updatedOrNew<PlainDayCell>(previous, cell.state, cell.marked);
                         });
    };
}

void MonthCalendarView::showMonth()
{
    m_title->setText(title());
    m_previous->setEnabled(m_pager->currentIndex() > 0);
    m_next->setEnabled(m_pager->currentIndex() < m_pager->count() - 1);
    const int rows = weekRows(m_focused);
    // Rounded up so that a fractional height does not cut the last row: 5 rows of 52.5 make 262.5
    // and give 263.
    m_pager->setFixedHeight(static_cast<int>(std::ceil(rows * rowHeightOf(m_focused))));
}

void MonthCalendarView::moveSelectionTo(const QDate &day)
{
    const QDate chosen = std::clamp(day, calendarFirstDay, calendarLastDay);
    if (monthIndex(chosen) != m_pager->currentIndex())
        turnTo(monthIndex(chosen));
    // Set after the turn, as the page change puts the focused day on the 1st of the month.
    m_focused = chosen;
    setSelectedDay(chosen);
    // Sent even if the day was selected already, where setSelectedDay does nothing, so that Enter
    // on the selected day still counts as a tap.
    Q_EMIT daySelected(chosen, m_focused);
}

void MonthCalendarView::keyPressEvent(QKeyEvent *event)
{
    // Keypad keys carry a modifier of their own, which is let through; combinations with Ctrl,
    // Shift or Alt are left to the base class.
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Keys move from the selected day while it is on the month shown, else from the same day of it.
    const QDate month = monthOfIndex(m_pager->currentIndex());
    // The day is cut to the month's length: with the 31st selected and February 2025 shown, the
    // keys start from the 28th.
    const QDate from = monthIndex(m_selected) == m_pager->currentIndex()
                           ? m_selected
                           : QDate(month.year(), month.month(), std::min(m_selected.day(), month.daysInMonth()));
    QDate to;
    switch (event->key()) {
    case Qt::Key_Left:
        to = from.addDays(-1);
        break;
    case Qt::Key_Right:
        to = from.addDays(1);
        break;
    case Qt::Key_Up:
        to = from.addDays(-7);
        break;
    case Qt::Key_Down:
        to = from.addDays(7);
        break;
    case Qt::Key_PageUp:
        // addMonths keeps the day where the month has it and else takes its last day: from 31
        // March a month back is 28 February in 2025.
        to = from.addMonths(-1);
        break;
    case Qt::Key_PageDown:
        to = from.addMonths(1);
        break;
    case Qt::Key_Home:
        to = QDate(from.year(), from.month(), 1);
        break;
    case Qt::Key_End:
        to = QDate(from.year(), from.month(), from.daysInMonth());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The pointer's tap on the day the keys stand on.
        to = from;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Steps beyond the calendar's range are held at its ends there.
    moveSelectionTo(to);
}

bool MonthCalendarView::canScrollAround() const
{
    // Climbs through all ancestors, since the nearest scroll area may have nothing to scroll while
    // one further out has. The range is asked, not the position, so a list scrolled to its end
    // still keeps the wheel from turning months.
    for (const QWidget *outer = parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(outer);
            area != nullptr && area->verticalScrollBar()->maximum() > area->verticalScrollBar()->minimum())
            return true;
    }
    return false;
}

void MonthCalendarView::wheelEvent(QWheelEvent *event)
{
    // A sideways wheel always turns the month; an upright one only where nothing around scrolls.
    const QPoint delta = event->angleDelta();
    // Equal shares count as upright.
    const bool sideways = std::abs(delta.x()) > std::abs(delta.y());
    if (!sideways && canScrollAround()) {
        // An ignored wheel event goes on to the parent, and so reaches the scroll area.
        event->ignore();
        return;
    }
    event->accept();
    // Zero means no turn for this event. Only the sign is used, so one event turns at most one
    // month, however many notches it brings.
    if (const int notches = m_notches.take(*event))
        turnTo(m_pager->currentIndex() + (notches > 0 ? 1 : -1));
}

void MonthCalendarView::contextMenuEvent(QContextMenuEvent *event)
{
    // The pointer's right click is the page's long press; this is the menu key on the focused month.
    const MonthPage *page = currentPage();
    // Without long presses, or with the selected day not on the shown page, there is no cell to
    // open a menu for, and the base class decides.
    if (!m_options.longPress || event->reason() != QContextMenuEvent::Keyboard || page == nullptr ||
        page->cellOf(m_selected) == nullptr) {
        QWidget::contextMenuEvent(event);
        return;
    }
    event->accept();
    // The position goes out before the long press, as with a pointer, so a listener already knows
    // where to act. The middle of the cell stands in for the pointer.
    Q_EMIT pointerDown(page->mapToGlobal(page->cellRect(m_selected).center()));
    Q_EMIT dayLongPressed(m_selected);
}

} // namespace velto
