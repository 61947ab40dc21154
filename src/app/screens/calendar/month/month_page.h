#pragma once

#include "widgets/lists/keyed_items.h"

#include <QDate>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

namespace velto {

// What the month view tells a day cell about its day.
struct DayState {
    QDate day;
    bool isToday = false;
    bool isSelected = false;

    friend bool operator==(const DayState &, const DayState &) = default;
};

// The cell of a day as a keyed item, keyed by its day: while its inputs stay equal the page keeps
// the cell, else its maker brings the day's cell so far up to date or makes a new one.
using DayCellFactory = std::function<KeyedItem(const DayState &state)>;

// One month of the month view: a cell for each day of the month in rows of weeks from Sunday,
// nothing for the days of the months around it. The page reads the pointer over its cells: a tap
// and, when allowed, a long press on a day, and the position of every press.
class MonthPage : public QWidget
{
    Q_OBJECT

public:
    MonthPage(const QDate &month, double rowHeight, bool longPressAllowed, QWidget *parent = nullptr);

    [[nodiscard]] const QDate &month() const { return m_month; }
    [[nodiscard]] int rows() const { return m_rows; }
    [[nodiscard]] QWidget *cellOf(const QDate &day) const;
    [[nodiscard]] std::optional<QDate> dayAt(QPointF position) const;
    [[nodiscard]] QRectF cellRect(const QDate &day) const;

    void fill(const DayCellFactory &cells, const QDate &selected, const QDate &today);
    void setRowHeight(double rowHeight);
    // A drag took the pointer: the press under way is no tap and no long press.
    void cancelPress();

    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void tapped(const QDate &day);
    void longPressed(const QDate &day);
    void pressed(QPointF globalPosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QDate m_month;
    int m_rows;
    int m_blanks;
    double m_rowHeight;
    KeyedItems m_keyed{this};
    std::array<QWidget *, 31> m_cells{};
    // The day the pointer went down on, while its press may still be a tap or a long press.
    std::optional<QDate> m_pressed;
    QPointF m_pressAt;
};

} // namespace velto
