/*
 * Builds the date picker and opens it as a bottom sheet that hands back one date or a sorted list.
 * The presence of m_pick decides the mode: with it, taps toggle days in the pick; without it, they
 * replace m_selected. A change of month goes through fillGrid(), which lists that month's grid and
 * then calls refresh(). A tap calls refresh() alone, which copies the state into the cells, the
 * summary and the confirm button. The cells never decide their own marks, so a change of the
 * chosen days shows once refresh() has run.
 */
#include "date_sheet.h"

#include "card_box.h"
#include "date_day_cell.h"
#include "models/korean_format.h"
#include "models/time_range.h"
#include "sheet_column.h"
#include "soft_pill.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/sheet_header.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kGap = 12;
constexpr int kCardPadding = 12;
constexpr double kCardRadius = 16;
constexpr int kMonthButton = 44;
constexpr int kMultiLimit = 6;

constexpr TextLook kSummaryLook{&AppTextTheme::bodyLarge, &VeltoColors::accent, std::nullopt, QFont::Bold};
constexpr TextLook kMonthLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, 18, QFont::Bold};
constexpr TextLook kWeekdayLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

// Sunday comes first to match the columns of MonthLayout, where offset 0 means that the 1st is a
// Sunday.
const QStringList &weekdayHeads()
{
    static const QStringList heads{u"일"_s, u"월"_s, u"화"_s, u"수"_s, u"목"_s, u"금"_s, u"토"_s};
    return heads;
}

[[nodiscard]] QDate firstOfMonth(const QDate &day)
{
    return {day.year(), day.month(), 1};
}

[[nodiscard]] QDate today()
{
    return veltoNow().date();
}

// A month's grid of days is listed under its own key: another month replaces it whole.
[[nodiscard]] QString monthKey(const QDate &month)
{
    return u"month-"_s + month.toString(u"yyyy-MM"_s);
}

} // namespace

// m_month is computed from m_selected, which works because m_selected is declared before it in the
// class; members are initialised in that order, whatever the order written here. In the many-date
// mode the initial date just sets the month shown first and is not picked.
DateSheet::DateSheet(const Setup &setup, QWidget *parent)
    : QWidget(parent), m_min(setup.minDate), m_selected(setup.initial), m_month(firstOfMonth(m_selected)),
      m_header(new SheetHeader(setup.title, u"완료"_s)), m_summary(new TextView({}, kSummaryLook)),
      m_monthTitle(new TextView({}, kMonthLook)), m_days(new KeyedList)
{
    if (setup.maxCount)
        m_pick.emplace(*setup.maxCount);
    m_summary->setObjectName(u"date-sheet-summary"_s);
    m_summary->setElided(true);
    m_monthTitle->setAlignment(Qt::AlignCenter);

    auto *previous = new IconButton(Icon::chevronLeft, u"이전 달"_s);
    auto *next = new IconButton(Icon::chevronRight, u"다음 달"_s);
    previous->setFixedSize(kMonthButton, kMonthButton);
    next->setFixedSize(kMonthButton, kMonthButton);
    // m_month is the 1st, a day that exists in every month, so stepping by months never has to
    // clamp the day. From January the step back lands on 1 December of the year before.
    connect(previous, &QAbstractButton::clicked, this, [this] { showMonth(m_month.addMonths(-1)); });
    connect(next, &QAbstractButton::clicked, this, [this] { showMonth(m_month.addMonths(1)); });
    auto *monthRow = new QHBoxLayout;
    monthRow->addWidget(previous);
    monthRow->addWidget(m_monthTitle, 1);
    monthRow->addWidget(next);

    auto *weekdays = new QHBoxLayout;
    for (const QString &head : weekdayHeads()) {
        auto *letter = new TextView(head, kWeekdayLook);
        letter->setAlignment(Qt::AlignCenter);
        weekdays->addWidget(letter, 1);
    }
    auto *card = new CardBox(kCardRadius);
    auto *inCard = new QVBoxLayout(card);
    inCard->setContentsMargins(kCardPadding, kCardPadding / 2, kCardPadding, kCardPadding);
    inCard->setSpacing(4);
    inCard->addLayout(monthRow);
    inCard->addLayout(weekdays);
    inCard->addWidget(m_days);

    auto *todayPill = new SoftPill(u"오늘"_s, {});
    connect(todayPill, &QAbstractButton::clicked, this, &DateSheet::goToday);

    auto *column = new QVBoxLayout;
    column->addWidget(m_header);
    column->addSpacing(kGap / 2);
    column->addWidget(m_summary);
    column->addSpacing(kGap);
    column->addWidget(card);
    column->addSpacing(kGap / 2);
    column->addWidget(todayPill, 0, Qt::AlignLeft);
    setSheetColumn(this, column);

    connect(m_header, &SheetHeader::cancelled, this, &DateSheet::cancelled);
    connect(m_header, &SheetHeader::confirmed, this, &DateSheet::confirmed);
    // Comes last because it uses the title, summary, header and day list created above.
    fillGrid();
}

QList<QDate> DateSheet::chosenDates() const
{
    return m_pick ? m_pick->sorted() : QList<QDate>{};
}

bool DateSheet::isAllowed(const QDate &day) const
{
    // The minimum itself may be chosen, and without a minimum every day may.
    return !m_min || day >= *m_min;
}

void DateSheet::showMonth(const QDate &anyDay)
{
    m_month = firstOfMonth(anyDay);
    fillGrid();
}

void DateSheet::goToday()
{
    const QDate now = today();
    // When today lies before the minimum nothing happens at all: the month on screen stays too.
    if (!isAllowed(now))
        return;
    // Set before showMonth(), whose refresh() compares the cells with it. In the many-date mode
    // the marks come from m_pick, so there this button moves to the current month without picking
    // today.
    m_selected = now;
    showMonth(now);
}

void DateSheet::tap(const QDate &day)
{
    // The minimum is not checked here, because a disabled cell emits no clicked().
    if (m_pick)
        m_pick->toggle(day);
    else
        m_selected = day;
    // Needed after a refused tap too: the marks stay the same, but the summary changes to the
    // limit message.
    refresh();
}

QWidget *DateSheet::monthGrid(const QDate &month)
{
    auto *days = new QWidget;
    auto *grid = new QGridLayout(days);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Equal stretch keeps the seven columns the same width, in line with the weekday letters,
    // which are laid out with equal stretch as well.
    for (int column = 0; column < 7; ++column)
        grid->setColumnStretch(column, 1);
    const MonthLayout layout = MonthLayout::of(month);
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < 7; ++column) {
            if (const std::optional<int> day = layout.dayAt(row, column)) {
                const QDate date(month.year(), month.month(), *day);
                auto *cell = new DateDayCell(date, isAllowed(date));
                // The date is captured by value, since the loop variable is gone by the time of a
                // click.
                connect(cell, &QAbstractButton::clicked, this, [this, date] { tap(date); });
                // Adding the cell to the grid makes it a child of `days`, which is how dayCells()
                // finds it later.
                grid->addWidget(cell, row, column);
            } else {
                // An empty cell keeps the row height but asks for no width, leaving the widths to
                // the stretch.
                grid->addItem(new QSpacerItem(0, DateDayCell::cellHeight), row, column);
            }
        }
    }
    return days;
}

QList<DateDayCell *> DateSheet::dayCells() const
{
    // The lookup uses the key of the current month, so m_month and the listed item must change
    // together, as fillGrid() does. With no widget under that key the result is empty and
    // refresh() marks nothing.
    const QWidget *days = m_days->widget(monthKey(m_month));
    return days ? days->findChildren<DateDayCell *>() : QList<DateDayCell *>{};
}

void DateSheet::fillGrid()
{
    // The builder holds its own copy of the month, so the grid it makes matches its key whatever
    // m_month is when it runs.
    m_days->setItems({KeyedItem(monthKey(m_month), [this, month = m_month] { return monthGrid(month); })});
    m_monthTitle->setText(koreanDate(m_month, u"yyyy년 M월"));
    // New cells start without marks, so they need a refresh even when the chosen dates have not
    // changed.
    refresh();
}

QString DateSheet::summary() const
{
    if (!m_pick)
        return koreanDate(m_selected, u"yyyy년 M월 d일 EEEE");
    // Checked before the count, because the pick is full after a refusal and the count alone would
    // not explain the ignored tap.
    if (m_pick->isRefused())
        return u"최대 %1개까지 고를 수 있어요"_s.arg(m_pick->limit());
    return u"%1개 골랐어요 (최대 %2개)"_s.arg(m_pick->count()).arg(m_pick->limit());
}

void DateSheet::refresh()
{
    // Read once per pass so that all cells agree on today, and again on each pass so that the ring
    // can move after midnight.
    const QDate now = today();
    for (DateDayCell *cell : dayCells()) {
        const QDate &day = cell->date();
        cell->setMarks(m_pick ? m_pick->contains(day) : day == m_selected, day == now);
    }
    m_summary->setText(summary());
    // One-date mode can always confirm, as m_selected holds a date from the start; the many-date
    // mode needs at least one.
    m_header->setConfirmEnabled(!m_pick || m_pick->count() > 0);
}

namespace {

template <typename T, typename Result>
[[nodiscard]] QCoro::Task<std::optional<T>> openDateSheet(const QWidget *context, DateSheet::Setup setup, Result result)
{
    return showHandleDragSheet<T>(context, [setup = std::move(setup), result](RouteResult<T> route) {
        auto *sheet = new DateSheet(setup);
        QObject::connect(sheet, &DateSheet::cancelled, sheet, [route] { route.dismiss(); });
        // `result` reads the sheet at the moment of confirming, so it sees the final choice and
        // not the one the sheet opened with.
        QObject::connect(sheet, &DateSheet::confirmed, sheet, [sheet, route, result] { route.close(result(*sheet)); });
        return new HandleDragSheet(sheet);
    });
}

} // namespace

QCoro::Task<std::optional<QDate>> showDateSheet(const QWidget *context, QDate initial, QString title,
                                                std::optional<QDate> minDate)
{
    return openDateSheet<QDate>(context, {.title = title, .initial = initial, .minDate = minDate},
                                [](const DateSheet &sheet) { return sheet.selected(); });
}

QCoro::Task<std::optional<QList<QDate>>> showMultiDateSheet(const QWidget *context, QDate minDate)
{
    return openDateSheet<QList<QDate>>(
        context, {.maxCount = kMultiLimit, .title = u"날짜로 선택지 만들기"_s, .initial = today(), .minDate = minDate},
        [](const DateSheet &sheet) { return sheet.chosenDates(); });
}

} // namespace velto
