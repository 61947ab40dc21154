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

QList<QDate> repeatDates(const QDate &start, const RepeatRule &rule)
{
    QList<QDate> dates{start};
    switch (rule.kind) {
    case RepeatKind::none:
        break;
    case RepeatKind::daily:
    case RepeatKind::weekly:
        appendDayByDay(dates, start, rule.until, rule);
        break;
    case RepeatKind::monthly:
        appendMonthByMonth(dates, start, rule.until, 1);
        break;
    case RepeatKind::yearly:
        appendMonthByMonth(dates, start, rule.until, 12);
        break;
    }
    return dates;
}

Event copyToDate(const Event &entry, const QDate &date, const QString &id, const QString &seriesId)
{
    // Counted on calendar dates so that a clock change inside the span cannot shift it.
    const qint64 span = entry.startAt.date().daysTo(entry.endAt.date());
    // An all-day entry's times are its days' beginnings; read on the wall clock they would be
    // 01:00 for a day whose clock skips midnight, and every copy would keep that hour.
    const int startMinute = entry.allDay ? 0 : minuteOfDay(entry.startAt);
    const int endMinute = entry.allDay ? 0 : minuteOfDay(entry.endAt);
    return Event{
        .id = id,
        .title = entry.title,
        .startAt = localDateTime(date, startMinute),
        .endAt = localDateTime(date.addDays(span), endMinute),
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
