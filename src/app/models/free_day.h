#pragma once

#include "event.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto {

// Minutes of the day, start included and end excluded; 1440 is the following midnight.
struct FreeInterval {
    int start = 0;
    int end = 0;

    [[nodiscard]] int length() const { return end - start; }
    // "FreeInterval(540~660)"
    [[nodiscard]] QString toString() const;

    friend bool operator==(const FreeInterval &, const FreeInterval &) = default;
};

[[nodiscard]] size_t qHash(const FreeInterval &interval, size_t seed = 0) noexcept;

// The free time of one day: ascending intervals that never overlap or touch.
struct FreeDay {
    QList<FreeInterval> intervals;

    // The longest interval, the earliest among equally long ones.
    [[nodiscard]] std::optional<FreeInterval> longest() const;
    // A common gap of at least three hours.
    [[nodiscard]] bool isFreeDay() const;

    friend bool operator==(const FreeDay &, const FreeDay &) = default;
};

// The day's busy time of the entries, done and hidden ones included, merged.
[[nodiscard]] QList<FreeInterval> busyIntervalsOn(const QList<Event> &entries, const QDate &day);

// Sorted by start; overlapping and touching intervals become one.
[[nodiscard]] QList<FreeInterval> mergeIntervals(const QList<FreeInterval> &intervals);

// What is left of the day around the busy intervals.
[[nodiscard]] QList<FreeInterval> complementOf(const QList<FreeInterval> &busy);

// The time of the day on which nobody of the lists (the user's own first, then one per friend) is busy.
[[nodiscard]] FreeDay commonFreeOn(const QDate &day, const QList<QList<Event>> &entryLists);

// The common free time of every day of the date's month, the 1st first: commonFreeOn of each day,
// with every entry sorted into the days it touches once rather than every list scanned per day.
[[nodiscard]] QList<FreeDay> monthFreeDays(const QDate &month, const QList<QList<Event>> &entryLists);

// Minutes of the day (0..1440) as Korean clock text: "오전 12시", "오후 7시 30분", 1440 and above "자정".
[[nodiscard]] QString koreanClock(int minuteOfDay);

// "오전 9시부터 오후 1시까지"
[[nodiscard]] QString koreanRange(const FreeInterval &interval);

// The title of a day on which all the named friends are free.
[[nodiscard]] QString freeDayTitle(const QStringList &names);

// "3월 7일(토) 오후 1시~오후 6시 다 같이 비어요! - 벨토"
[[nodiscard]] QString freeDayShareText(const QDate &day, const FreeInterval &interval);

// A start minute for a plan of the given length, as near to 19:00 as the free intervals allow.
[[nodiscard]] int defaultPlanStart(const QList<FreeInterval> &freeIntervals, int planMinutes);

} // namespace velto
