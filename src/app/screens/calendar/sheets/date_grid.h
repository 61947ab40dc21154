#pragma once

#include <QDate>
#include <QList>

#include <optional>

namespace velto {

// How one month lies in a grid of weeks that start on Sunday.
struct MonthLayout {
    int offset = 0; // empty cells before the 1st: Sunday 0 .. Saturday 6
    int days = 0;
    int rows = 0;

    [[nodiscard]] static MonthLayout of(const QDate &anyDayOfMonth);
    // The day number shown in that cell, none for the empty cells around the month.
    [[nodiscard]] std::optional<int> dayAt(int row, int column) const;
};

// The dates of a many-date pick, at most `limit`. A tap on the one more than allowed is refused and
// remembered until the next change, so that the sheet can say why nothing happened.
class MultiDatePick
{
public:
    explicit MultiDatePick(int limit) : m_limit(limit) {}

    void toggle(const QDate &day);
    [[nodiscard]] bool contains(const QDate &day) const { return m_days.contains(day); }
    [[nodiscard]] bool isRefused() const { return m_refused; }
    [[nodiscard]] int limit() const { return m_limit; }
    [[nodiscard]] qsizetype count() const { return m_days.size(); }
    // The chosen days, earliest first.
    [[nodiscard]] QList<QDate> sorted() const;

private:
    int m_limit;
    QList<QDate> m_days;
    bool m_refused = false;
};

} // namespace velto
