#pragma once

#include "models/event.h"
#include "models/event_theme.h"
#include "models/recurrence.h"
#include "models/time_range.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QTime>

#include <optional>

namespace velto {

// Everything the event editor collects, and its rules: what each control changes, the texts the
// date card shows, and the event or events "담기" stores. Nothing is written from here.
struct EventForm {
    std::optional<Event> event; // present while editing
    QString title;
    QString memo;
    bool timeEnabled = false;
    QTime startTime{9, 0};
    QTime endTime{10, 0};
    bool periodEnabled = false;
    QDate startDate;
    QDate endDate;
    RepeatKind repeat = RepeatKind::none;
    QSet<int> weekdays;
    bool weekdaysTouched = false;
    std::optional<QDate> repeatUntil;
    EventVisibility visibility = EventVisibility::everyone;
    std::optional<QString> themeId;
    std::optional<QString> titleError;
    std::optional<QString> dateError;

    [[nodiscard]] static EventForm forDay(const QDate &day);
    [[nodiscard]] static EventForm forEvent(const Event &event);

    [[nodiscard]] bool isEdit() const { return event.has_value(); }
    [[nodiscard]] QSet<int> effectiveWeekdays() const;
    // The chosen repeat end, else three months (three years when yearly) after the start, rolling
    // past a month's end as the calendar does; never before the start.
    [[nodiscard]] QDate effectiveUntil() const;
    [[nodiscard]] RepeatRule rule() const;
    [[nodiscard]] QDate endDay() const { return periodEnabled ? endDate : startDate; }
    // The chosen theme while the list still holds it.
    [[nodiscard]] std::optional<QString> listedTheme(const QList<EventTheme> &themes) const;

    void pickStartDate(const QDate &day);
    void pickEndDate(const QDate &day);
    void togglePeriod();
    void turnTimesOff();
    void takeTimeRange(const TimeRange &range);
    void toggleRepeat();
    void toggleWeekday(int weekday);

    // "3월 7일 금요일", or "3월 3일 – 3월 5일" over a period.
    [[nodiscard]] QString dateLine() const;
    // "하루 종일", "오전 9:00 – 10:00", "오전 11:00 – 오후 1:00".
    [[nodiscard]] QString tagText() const;
    // How many events the repeat makes, in words.
    [[nodiscard]] QString countLine() const;

    // The event "담기" stores, or none with the error set that says why.
    [[nodiscard]] std::optional<Event> build(const QList<EventTheme> &themes, const QString &newId);
    // The copies of a new repeating event, in date order: the first keeps the built id, the later
    // ones `makeId()`, all one new series. Fewer than two dates: none, the event is stored alone.
    [[nodiscard]] std::optional<QList<Event>> series(const Event &built, const std::function<QString()> &makeId) const;
};

// A new random id for an event or a series.
[[nodiscard]] QString newEventId();

} // namespace velto
