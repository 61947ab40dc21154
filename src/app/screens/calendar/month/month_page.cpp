/*
 * Lays one month's day cells out in seven columns and turns mouse events over them into day
 * signals. cellRect() and dayAt() convert between dates and positions with the same leading blanks
 * and row height, so a change to one needs its inverse in the other. fill() gets the cells from a
 * factory and places the new ones; a resize or a new row height places them all again. A press
 * notes its day in m_pressed, which a far move, a release, a cancel or a long press then clears.
 */
#include "month_page.h"

#include "month_rules.h"
#include "widgets/gestures/long_press.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>

#include <cmath>

namespace velto {

MonthPage::MonthPage(const QDate &month, double rowHeight, bool longPressAllowed, QWidget *parent)
    : QWidget(parent), m_month(month.year(), month.month(), 1), m_rows(weekRows(m_month)),
      m_blanks(leadingBlanks(m_month)), m_rowHeight(rowHeight)
{
    if (longPressAllowed) {
        auto *hold = new LongPress(this);
        connect(hold, &LongPress::pressed, this, [this] {
            if (const std::optional<QDate> day = std::exchange(m_pressed, std::nullopt))
                Q_EMIT longPressed(*day);
        });
        // Installed after the long press, so it sees a right click first and notes the day.
        installEventFilter(this);
    }
}

QWidget *MonthPage::cellOf(const QDate &day) const
{
    if (day.year() != m_month.year() || day.month() != m_month.month())
        return nullptr;
    // Null until fill() has put a cell there; the 1st is at index 0.
    return m_cells.at(static_cast<std::size_t>(day.day() - 1));
}

namespace {

// Each edge rounded on its own, so that neighbouring cells meet without a gap or an overlap and
// the last column ends at the page's edge rather than a pixel past it.
QRect edgesRounded(const QRectF &rect)
{
    // QRect's second corner is its last pixel, hence the -1. On a page 100 px wide the first two
    // columns meet at 14.29: one covers pixels 0 to 13, the next 14 to 28.
    return QRect(QPoint(qRound(rect.left()), qRound(rect.top())),
                 QPoint(qRound(rect.right()) - 1, qRound(rect.bottom()) - 1));
}

} // namespace

QRectF MonthPage::cellRect(const QDate &day) const
{
    const int slot = m_blanks + day.day() - 1;
    const double column = width() / 7.0;
    return {(slot % 7) * column, (slot / 7) * m_rowHeight, column, m_rowHeight};
}

std::optional<QDate> MonthPage::dayAt(QPointF position) const
{
    // At x = width() the column would come out as 7 and run into the next week. A page of zero
    // width also returns here, before the division by its width.
    if (position.x() < 0 || position.y() < 0 || position.x() >= width())
        return std::nullopt;
    const int column = static_cast<int>(position.x() / (width() / 7.0));
    const int row = static_cast<int>(position.y() / m_rowHeight);
    // Undoes cellRect()'s slot: with 3 blanks, column 2 of row 1 gives 7 + 2 - 3 + 1 = 7. The
    // blanks before the 1st come out below 1.
    const int day = row * 7 + column - m_blanks + 1;
    if (row >= m_rows || day < 1 || day > m_month.daysInMonth())
        return std::nullopt;
    return m_month.addDays(day - 1);
}

void MonthPage::fill(const DayCellFactory &cells, const QDate &selected, const QDate &today)
{
    QList<KeyedItem> items;
    items.reserve(m_month.daysInMonth());
    for (int index = 0; index < m_month.daysInMonth(); ++index) {
        const QDate day = m_month.addDays(index);
        items.append(cells({.day = day, .isToday = day == today, .isSelected = day == selected}));
    }
    const QList<QWidget *> shown = m_keyed.update(std::move(items));
    for (int index = 0; index < m_month.daysInMonth(); ++index) {
        QWidget *const cell = shown.at(index);
        QWidget *&slot = m_cells.at(static_cast<std::size_t>(index));
        if (cell != slot) {
            slot = cell;
            // Qt hides a widget whose parent changes, so show() is needed, and comes once the cell
            // has its place.
            cell->setParent(this);
            cell->setGeometry(edgesRounded(cellRect(m_month.addDays(index))));
            cell->show();
        }
    }
    m_keyed.restoreFocus();
}

void MonthPage::setRowHeight(double rowHeight)
{
    if (rowHeight == m_rowHeight)
        return;
    m_rowHeight = rowHeight;
    // New rows alone bring no resize event, so the cells are moved here; the layout then learns of
    // the new size hint.
    place();
    updateGeometry();
}

void MonthPage::cancelPress()
{
    m_pressed.reset();
}

QSize MonthPage::sizeHint() const
{
    return {7 * 48, static_cast<int>(std::ceil(m_rows * m_rowHeight))};
}

bool MonthPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::ContextMenu)
        m_pressed = dayAt(static_cast<QContextMenuEvent *>(event)->pos());
    // The event goes on to the long press, which finds the day already noted.
    return false;
}

void MonthPage::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT pressed(event->globalPosition());
    m_pressed = event->button() == Qt::LeftButton ? dayAt(event->position()) : std::nullopt;
    m_pressAt = event->position();
    event->accept();
}

void MonthPage::mouseMoveEvent(QMouseEvent *event)
{
    // A pointer that wanders off is scrolling the page around the month, not choosing a day.
    if ((event->position() - m_pressAt).manhattanLength() > QApplication::startDragDistance())
        m_pressed.reset();
    // Left to the parent widgets, so that one of them can scroll with the drag.
    event->ignore();
}

void MonthPage::mouseReleaseEvent(QMouseEvent *event)
{
    const std::optional<QDate> pressedDay = std::exchange(m_pressed, std::nullopt);
    // A tap ends where it began; a long press already took the day.
    if (pressedDay && event->button() == Qt::LeftButton && dayAt(event->position()) == pressedDay)
        Q_EMIT tapped(*pressedDay);
    event->accept();
}

void MonthPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void MonthPage::place()
{
    for (int index = 0; index < m_month.daysInMonth(); ++index) {
        // A resize can come before the first fill(), while the slots are still null.
        if (QWidget *cell = m_cells.at(static_cast<std::size_t>(index)))
            cell->setGeometry(edgesRounded(cellRect(m_month.addDays(index))));
    }
}

} // namespace velto
