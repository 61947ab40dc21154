/*
 * Works out when a group of people is free on a day and words the result in Korean. Entries are
 * clipped to the day and turned into minute intervals, which are merged; the gaps around them are
 * the free time. A month is handled by first sorting entries into its days and then doing the same
 * for each day. The plan start is chosen from the resulting free intervals, as near to 19:00 as
 * its rules for each interval allow.
 */
#include "free_day.h"

#include "korean_format.h"
#include "local_time.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kFreeDayMinutes = 180;
constexpr int kPreferredPlanStart = 1140; // 19:00

// The day's own moments, from its first to the first of the following day.
struct DayBounds {
    QDate day;
    QDateTime start;
    QDateTime end;
};

// Minute of the day of a time between the day's bounds, read on the wall clock so that a clock
// change inside the day does not shift the later hours. The day's first moment is minute 0 even
// where the clock skips midnight and reads 01:00 then.
int clippedMinute(const QDateTime &dateTime, const DayBounds &bounds)
{
    if (dateTime == bounds.start)
        return 0;
    // The end bound reads 00:00 on the next date; it has to become 1440, as minute 0 would put the
    // end before the start.
    return dateTime.date() > bounds.day ? kMinutesPerDay : minuteOfDay(dateTime);
}

std::optional<FreeInterval> busyIntervalOf(const Event &entry, const DayBounds &bounds)
{
    if (entry.allDay) {
        // All-day entries count by date with both ends included; their clock times play no part.
        if (entry.startAt.date() <= bounds.day && bounds.day <= entry.endAt.date())
            return FreeInterval{.start = 0, .end = kMinutesPerDay};
        return std::nullopt;
    }
    // Entries of no length or with reversed times take up nothing.
    if (entry.endAt <= entry.startAt)
        return std::nullopt;
    // An entry from 22:00 to 02:00 becomes 1320 to 1440 on its first day and 0 to 120 on the
    // second.
    const QDateTime from = std::max(entry.startAt, bounds.start);
    const QDateTime to = std::min(entry.endAt, bounds.end);
    if (from >= to)
        return std::nullopt;
    const int start = clippedMinute(from, bounds);
    const int end = clippedMinute(to, bounds);
    // Ordered moments can still give unordered minutes: when clocks go back, an entry may run from
    // 01:50 to 01:10 on the wall clock.
    if (start >= end)
        return std::nullopt;
    return FreeInterval{.start = start, .end = end};
}

// Within an interval that ends by 19:00: the latest whole hour that fits the plan, else the
// latest whole hour inside it, else its start.
int latePlanStart(const FreeInterval &interval, int planMinutes)
{
    // Division rounds toward zero, so a plan longer than the interval's end would get hour 0
    // without the explicit check that it fits.
    const int fitting = (interval.end - planMinutes) / 60 * 60;
    // For 540 to 700 and a plan of 60 minutes, fitting is 640 / 60 * 60 = 600, and 660 is still
    // inside.
    if (fitting >= interval.start && fitting + planMinutes <= interval.end)
        return fitting;
    // The end is excluded, so an interval ending at 660 gives 600 rather than 660 itself.
    const int inside = (interval.end - 1) / 60 * 60;
    return inside >= interval.start ? inside : interval.start;
}

int planStartWithin(const FreeInterval &interval, int planMinutes)
{
    // 19:00 wins as soon as it is inside the interval, even if the plan would run past the
    // interval's end.
    if (interval.start <= kPreferredPlanStart && kPreferredPlanStart < interval.end)
        return kPreferredPlanStart;
    // Everything here lies after 19:00, so the start is the nearest minute.
    if (interval.start > kPreferredPlanStart)
        return interval.start;
    return latePlanStart(interval, planMinutes);
}

} // namespace

QString FreeInterval::toString() const
{
    return u"FreeInterval(%1~%2)"_s.arg(start).arg(end);
}

size_t qHash(const FreeInterval &interval, size_t seed) noexcept
{
    return qHashMulti(seed, interval.start, interval.end);
}

std::optional<FreeInterval> FreeDay::longest() const
{
    std::optional<FreeInterval> best;
    for (const FreeInterval &interval : intervals) {
        if (!best || interval.length() > best->length())
            best = interval;
    }
    return best;
}

bool FreeDay::isFreeDay() const
{
    const std::optional<FreeInterval> gap = longest();
    // Exactly 180 minutes qualifies; a day without free intervals does not.
    return gap && gap->length() >= kFreeDayMinutes;
}

QList<FreeInterval> busyIntervalsOn(const QList<Event> &entries, const QDate &day)
{
    // The end is the next day's own start, not start plus 24 hours, because a day with a clock
    // change is shorter or longer.
    const DayBounds bounds{.day = day, .start = dayStart(day), .end = dayStart(day.addDays(1))};
    QList<FreeInterval> busy;
    for (const Event &entry : entries) {
        if (const std::optional<FreeInterval> interval = busyIntervalOf(entry, bounds))
            busy.append(*interval);
    }
    return mergeIntervals(busy);
}

QList<FreeInterval> mergeIntervals(const QList<FreeInterval> &intervals)
{
    QList<FreeInterval> sorted = intervals;
    // The loop below compares each interval only with the last merged one, which works only in
    // order of start.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FreeInterval &a, const FreeInterval &b) { return a.start < b.start; });
    QList<FreeInterval> merged;
    for (const FreeInterval &interval : sorted) {
        // Touching counts as overlap: 540 to 600 and 600 to 660 become 540 to 660. The maximum
        // keeps the longer end when an interval lies wholly inside the previous one.
        if (!merged.isEmpty() && merged.last().end >= interval.start)
            merged.last().end = std::max(merged.last().end, interval.end);
        else
            merged.append(interval);
    }
    return merged;
}

QList<FreeInterval> complementOf(const QList<FreeInterval> &busy)
{
    QList<FreeInterval> free;
    int cursor = 0;
    // Merges its input itself, so callers may pass unsorted, overlapping lists. Busy 540 to 600
    // and 720 to 780 leaves 0 to 540, 600 to 720 and 780 to 1440.
    for (const FreeInterval &interval : mergeIntervals(busy)) {
        // Skips the empty gap when the day begins busy.
        if (cursor < interval.start)
            free.append({.start = cursor, .end = interval.start});
        cursor = std::max(cursor, interval.end);
    }
    if (cursor < kMinutesPerDay)
        free.append({.start = cursor, .end = kMinutesPerDay});
    return free;
}

FreeDay commonFreeOn(const QDate &day, const QList<QList<Event>> &entryLists)
{
    QList<FreeInterval> busy;
    for (const QList<Event> &entries : entryLists)
        busy.append(busyIntervalsOn(entries, day));
    // The time outside everybody's combined busy intervals is free for all. Without entries this
    // is the whole day, 0 to 1440.
    return FreeDay{.intervals = complementOf(busy)};
}

QList<FreeDay> monthFreeDays(const QDate &month, const QList<QList<Event>> &entryLists)
{
    const QDate first(month.year(), month.month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    // One bucket per day, shared by all people: whose entry it is makes no difference to the
    // common free time.
    QList<QList<Event>> byDay(first.daysTo(last) + 1);
    for (const QList<Event> &entries : entryLists) {
        for (const Event &entry : entries) {
            // Days the entry may touch; busyIntervalsOn decides how much of each it takes.
            const QDate from = std::max(entry.startAt.date(), first);
            // Clipping to the month keeps the bucket index in range. An entry wholly outside it
            // gets from > to, and the loop does not run.
            const QDate to = std::min(entry.endAt.date(), last);
            for (QDate day = from; day <= to; day = day.addDays(1))
                byDay[first.daysTo(day)].append(entry);
        }
    }
    QList<FreeDay> days;
    days.reserve(byDay.size());
    for (qsizetype index = 0; index < byDay.size(); ++index)
        days.append(FreeDay{.intervals = complementOf(busyIntervalsOn(byDay[index], first.addDays(index)))});
    return days;
}

QString koreanClock(int minuteOfDay)
{
    if (minuteOfDay > 1439)
        return u"자정"_s;
    const QString hour = koreanTwelveHour(minuteOfDay / 60) + u"시"_s;
    const int minute = minuteOfDay % 60;
    if (minute == 0)
        return hour;
    return u"%1 %2분"_s.arg(hour).arg(minute);
}

QString koreanRange(const FreeInterval &interval)
{
    return koreanClock(interval.start) + u"부터 "_s + koreanClock(interval.end) + u"까지"_s;
}

QString freeDayTitle(const QStringList &names)
{
    // Up to four names are written out; five give the first name and "외 4명".
    if (names.size() < 5)
        return names.join(u'·') + u" 모두 비어 있어요"_s;
    // One multi-argument call: a nickname holding "%2" must not be substituted again.
    return u"%1 외 %2명 모두 비어 있어요"_s.arg(names.first(), QString::number(names.size() - 1));
}

QString freeDayShareText(const QDate &day, const FreeInterval &interval)
{
    return u"%1월 %2일(%3) %4~%5 다 같이 비어요! - 벨토"_s.arg(QString::number(day.month()), QString::number(day.day()),
                                                               koreanWeekdayLetter(day.dayOfWeek()),
                                                               koreanClock(interval.start), koreanClock(interval.end));
}

int defaultPlanStart(const QList<FreeInterval> &freeIntervals, int planMinutes)
{
    int best = kPreferredPlanStart;
    // Negative means no candidate yet, so an empty list returns 19:00.
    int bestDistance = -1;
    for (const FreeInterval &interval : freeIntervals) {
        const int candidate = planStartWithin(interval, planMinutes);
        const int distance = std::abs(candidate - kPreferredPlanStart);
        // On equal distance the earlier interval in the list stays. With 540 to 720 and 1200 to
        // 1440 free and a 60-minute plan, the candidates are 660 and 1200, and 1200 wins by 60
        // minutes against 480.
        if (bestDistance < 0 || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace velto
