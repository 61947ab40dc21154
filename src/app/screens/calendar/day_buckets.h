#pragma once

#include "models/event.h"

#include <QDate>
#include <QList>

#include <optional>
#include <vector>

namespace velto {

// The entries of each day of a span, sorted once: all-day entries first, then by start. Built
// once per change of the list, so that a month of cells never scans every entry per day.
class DayBuckets
{
public:
    DayBuckets() = default;
    DayBuckets(const QList<Event> &events, const QDate &first, const QDate &last);

    // The day's entries in display order; empty outside the span.
    [[nodiscard]] const QList<Event> &on(const QDate &day) const;
    [[nodiscard]] bool spans(const QDate &day) const { return day.isValid() && m_first <= day && day <= m_last; }
    [[nodiscard]] const QDate &first() const { return m_first; }
    [[nodiscard]] const QDate &last() const { return m_last; }

private:
    QDate m_first;
    QDate m_last;
    std::vector<QList<Event>> m_days;
};

// The entries in display order: all-day entries first; within a kind by start, earlier first.
[[nodiscard]] bool showsBefore(const Event &a, const Event &b);

// Those of the entries whose theme is the filter; all of them without a filter.
[[nodiscard]] QList<Event> filteredByTheme(const QList<Event> &events, const std::optional<QString> &themeId);

} // namespace velto
