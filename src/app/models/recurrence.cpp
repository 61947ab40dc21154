#include "recurrence.h"

#include "local_time.h"

#include <algorithm>

namespace velto {

namespace {

constexpr qsizetype kMaxDates = 100;

// Days from the start; a weekly rule keeps only its weekdays. The start itself is never tested.
void appendDayByDay(QList<QDate> &dates, const QDate &first, const QDate &last, const RepeatRule &rule)
{
    for (qint64 n = 1; dates.size() < kMaxDates; ++n) {
        const QDate candidate = first.addDays(n);
        if (candidate > last)
            return;
        if (rule.kind == RepeatKind::daily || rule.weekdays.contains(candidate.dayOfWeek()))
            dates.append(candidate);
    }
}

// Every candidate is counted from the start, so a day clamped to a short month does not carry on.
void appendMonthByMonth(QList<QDate> &dates, const QDate &first, const QDate &last, int monthsPerStep)
{
    const QDate startMonth = QDate(first.year(), 1, 1).addMonths(first.month() - 1);
    for (int n = 1; dates.size() < kMaxDates; ++n) {
        const QDate month = startMonth.addMonths(n * monthsPerStep);
        const QDate candidate(month.year(), month.month(), std::min(first.day(), month.daysInMonth()));
        if (candidate > last)
            return;
        dates.append(candidate);
    }
}

} // namespace

QList<QDateTime> repeatDates(const QDateTime &start, const RepeatRule &rule)
{
    const QDate first = start.date();
    const QDate last = rule.until.date();
    QList<QDate> dates{first};
    switch (rule.kind) {
    case RepeatKind::none:
        break;
    case RepeatKind::daily:
    case RepeatKind::weekly:
        appendDayByDay(dates, first, last, rule);
        break;
    case RepeatKind::monthly:
        appendMonthByMonth(dates, first, last, 1);
        break;
    case RepeatKind::yearly:
        appendMonthByMonth(dates, first, last, 12);
        break;
    }
    QList<QDateTime> result;
    result.reserve(dates.size());
    for (const QDate &date : dates)
        result.append(localDateTime(date, 0));
    return result;
}

Event copyToDate(const Event &entry, const QDateTime &date, const QString &id, const QString &seriesId)
{
    // Counted on calendar dates so that a clock change inside the span cannot shift it.
    const qint64 span = entry.startAt.date().daysTo(entry.endAt.date());
    const QDate day = date.date();
    return Event{
        .id = id,
        .title = entry.title,
        .startAt = localDateTime(day, minuteOfDay(entry.startAt)),
        .endAt = localDateTime(day.addDays(span), minuteOfDay(entry.endAt)),
        .allDay = entry.allDay,
        .memo = entry.memo,
        .visibility = entry.visibility,
        .themeId = entry.themeId,
        .done = false,
        .seriesId = seriesId,
        .startedAt = std::nullopt,
        .endedAt = std::nullopt,
    };
}

} // namespace velto
