/*
 * Builds the weekday letters and 42 day slots once, then refills them for each month, so turning
 * months creates no widgets. A slot is a pressable day cell and an empty spacer in the same grid
 * place, of which at most one is visible. show() sorts the events into days, then gives each slot
 * its visibility, date and cell data. A press reports the date its slot holds at that moment.
 */
#include "widget_month_grid.h"

#include "models/day_photo.h"
#include "models/korean_format.h"
#include "providers/friends/birthday_providers.h"
#include "screens/calendar/day_buckets.h"
#include "screens/calendar/month/month_rules.h"
#include "screens/calendar/month/narrow_day_cell.h"
#include "widgets/desktop/pressable_area.h"
#include "widgets/text_view.h"

#include <QGridLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kWeekdayLook{&AppTextTheme::labelSmall, &VeltoColors::inkMuted};
constexpr TextLook kSeeThroughWeekdayLook{&AppTextTheme::labelSmall, &VeltoColors::inkSoft, std::nullopt,
                                          QFont::DemiBold};
// White rings keep the memo mark apart from the picture behind a see-through card.
const QColor kSeeThroughMemoRing(255, 255, 255, 140);

} // namespace

WidgetMonthGrid::WidgetMonthGrid(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int column = 0; column < 7; ++column) {
        // Sunday first: Sunday is 7 in ISO numbering.
        m_weekdays[column] = new TextView(koreanWeekdayLetter(column == 0 ? 7 : column), kWeekdayLook);
        m_weekdays[column]->setAlignment(Qt::AlignCenter);
        grid->addWidget(m_weekdays[column], 0, column);
        grid->setColumnStretch(column, 1);
    }
    // Six rows are enough for each month: 31 days after at most 6 leading blanks take 37 of the 42
    // places.
    for (int index = 0; index < kMaxRows * 7; ++index) {
        Slot &slot = m_slots[index];
        slot.area = new PressableArea;
        slot.area->setFixedHeight(cellHeight);
        slot.cell = new NarrowDayCell({}, slot.area);
        auto *inside = new QVBoxLayout(slot.area);
        inside->setContentsMargins(0, 0, 0, 0);
        inside->addWidget(slot.cell);
        slot.blank = new QWidget;
        // A layout gives hidden widgets no room, so the spacer, as high as a cell, holds the place
        // where no day is shown.
        slot.blank->setFixedHeight(cellHeight);
        // Row 0 holds the weekday letters, so index 8 lands in row 2, column 1.
        const int row = 1 + index / 7;
        grid->addWidget(slot.area, row, index % 7);
        grid->addWidget(slot.blank, row, index % 7);
        // The slot is captured by reference so that the press reads its current day. The reference
        // holds because m_slots is a member array whose elements never move.
        connect(slot.area, &PressableArea::clicked, this, [this, &slot] { Q_EMIT dayPressed(slot.day); });
    }
}

// This overload hides QWidget::show() for calls made through this class; use setVisible(true) to
// make the grid itself visible.
void WidgetMonthGrid::show(const WidgetMonth &month)
{
    for (TextView *weekday : m_weekdays)
        weekday->setLook(month.look.seeThrough ? kSeeThroughWeekdayLook : kWeekdayLook);
    const int lead = leadingBlanks(month.month);
    const int rows = weekRows(month.month);
    const int days = month.month.daysInMonth();
    // Relies on month being the first day of its month: with 30 days, adding 29 reaches the last
    // one.
    const DayBuckets buckets(month.events, month.month, month.month.addDays(days - 1));
    for (int index = 0; index < kMaxRows * 7; ++index) {
        Slot &slot = m_slots[index];
        const int row = index / 7;
        const int number = gridDayNumber(row, index % 7, lead);
        const bool inMonth = number >= 1 && number <= days;
        slot.area->setVisible(inMonth);
        // Spacers appear only in weeks the month uses. In a month of five weeks the sixth row
        // shows neither widget and collapses, which makes the grid shorter.
        slot.blank->setVisible(!inMonth && row < rows);
        // A slot outside the month keeps its old day and cell data, which cannot be reported while
        // its area is hidden.
        if (!inMonth)
            continue;
        slot.day = month.month.addDays(number - 1);
        slot.area->setObjectName(widgetCellKey(slot.day));
        slot.area->setAccessibleName(widgetDayTitle(slot.day));
        slot.cell->setData({.day = slot.day,
                            .isToday = slot.day == month.today,
                            .isSelected = slot.day == month.selected,
                            .events = buckets.on(slot.day),
                            .hasMemo = month.memoDays.contains(dayKey(slot.day)),
                            .hasBirthday = !birthdaysOn(month.birthdays, slot.day).isEmpty(),
                            .bold = month.look.seeThrough,
                            .textShadows = month.look.shadows,
                            .memoRingColor = month.look.seeThrough ? std::optional(kSeeThroughMemoRing) : std::nullopt,
                            .cellColor = std::nullopt});
    }
}

} // namespace velto
