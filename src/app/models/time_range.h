#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace velto {

// The application's clock for all calendar logic. Only tests put another function in its place.
extern std::function<QDateTime()> veltoNow;

// An entry's start and end as the time sheet edits them; the end may fall on a later day.
struct TimeRange {
    QDateTime start;
    QDateTime end;

    [[nodiscard]] int startMinuteOfDay() const;
    [[nodiscard]] int endMinuteOfDay() const;
    // Whole minutes that pass from start to end, rounded toward zero.
    [[nodiscard]] qint64 durationMinutes() const;
    // Calendar days from the start's date to the end's date.
    [[nodiscard]] qint64 endDayOffset() const;

    // One hour from the given minute of the day; minute 1440 is the following midnight.
    [[nodiscard]] static TimeRange fromStart(const QDate &day, int minuteOfDay);
};

// The result of an edit; the notice tells the user that the end had to be moved.
struct TimeRangeEdit {
    TimeRange range;
    std::optional<QString> notice;
};

inline const QString kEndMovedNotice = QStringLiteral("끝 시간을 시작 + 1시간으로 맞췄어요");

// Minute of the day of the next full hour; 0 from 23:00 on.
[[nodiscard]] int nextHourMinuteOfDay(const QDateTime &now);

// Moves the start to the minute of its own date. With keepDuration the end follows; otherwise
// the end stays unless it would no longer be after the start, then it becomes start + 1 hour.
[[nodiscard]] TimeRangeEdit setStartMinute(const TimeRange &range, int minuteOfDay, bool keepDuration);

// Moves the end to the minute of its own date; an end not after the start becomes start + 1 hour.
[[nodiscard]] TimeRangeEdit setEndMinute(const TimeRange &range, int minuteOfDay);

[[nodiscard]] TimeRange applyDuration(const TimeRange &range, qint64 minutes);

// "1일 1시간 1분"; below one minute "0분".
[[nodiscard]] QString durationLabel(qint64 minutes);

// "다음 날", or "N일 뒤" from two days on.
[[nodiscard]] QString dayOffsetLabel(qint64 days);

} // namespace velto
