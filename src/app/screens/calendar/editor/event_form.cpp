/*
 * Turns the editor's input into events. A form starts from a day or an existing event, and the
 * pick, toggle and take methods then change fields that depend on one another. The effective
 * values are worked out on demand, so an untouched weekday or repeat end follows the start date.
 * build() checks the input and makes one event; series() then spreads that event over the dates of
 * the same rule that countLine() counts.
 */
#include "event_form.h"

#include "models/korean_format.h"
#include "models/local_time.h"

#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The text in countLine() spells this number out, so the two must change together.
constexpr int kMaxDates = 100;

// Day numbers past the target month's end roll into the next month, as a date built from its
// parts does: 30 November plus 3 months is 2 March (1 March in a leap year).
[[nodiscard]] QDate addMonthsRolling(const QDate &date, int months)
{
    // Going through the first of the month avoids QDate::addMonths() clamping day 30 or 31 to a
    // shorter month's last day.
    const QDate first = QDate(date.year(), date.month(), 1).addMonths(months);
    return first.addDays(date.day() - 1);
}

} // namespace

QString newEventId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

EventForm EventForm::forDay(const QDate &day)
{
    EventForm form;
    form.startDate = day;
    form.endDate = day;
    return form;
}

EventForm EventForm::forEvent(const Event &event)
{
    EventForm form;
    form.event = event;
    form.title = event.title;
    form.memo = event.memo;
    form.visibility = event.visibility;
    form.themeId = event.themeId;
    form.timeEnabled = !event.allDay;
    form.startDate = event.startAt.date();
    form.endDate = event.endAt.date();
    form.periodEnabled = form.startDate != form.endDate;
    // An all-day event leaves the default 9:00 and 10:00 in place; otherwise seconds are dropped.
    if (!event.allDay) {
        form.startTime = QTime(event.startAt.time().hour(), event.startAt.time().minute());
        form.endTime = QTime(event.endAt.time().hour(), event.endAt.time().minute());
    }
    return form;
}

QSet<int> EventForm::effectiveWeekdays() const
{
    // Until a weekday is touched, moving the start from Friday to Monday changes the set from {5}
    // to {1}.
    return weekdaysTouched ? weekdays : QSet<int>{startDate.dayOfWeek()};
}

QDate EventForm::effectiveUntil() const
{
    const QDate until = repeatUntil.value_or(repeat == RepeatKind::yearly ? addMonthsRolling(startDate, 36)
                                                                          : addMonthsRolling(startDate, 3));
    // pickStartDate() leaves repeatUntil alone, so the start can move past a chosen end.
    return qMax(until, startDate);
}

RepeatRule EventForm::rule() const
{
    return {.kind = repeat, .weekdays = effectiveWeekdays(), .until = effectiveUntil()};
}

std::optional<QString> EventForm::listedTheme(const QList<EventTheme> &themes) const
{
    if (!themeId)
        return std::nullopt;
    for (const EventTheme &theme : themes) {
        if (theme.id == *themeId)
            return themeId;
    }
    return std::nullopt;
}

void EventForm::pickStartDate(const QDate &day)
{
    startDate = day;
    // With a period of 3 to 5 March, a start of 4 March keeps the end, while 7 March pulls it
    // along to 7 March.
    if (!periodEnabled || endDate < day)
        endDate = day;
    dateError.reset();
}

void EventForm::pickEndDate(const QDate &day)
{
    endDate = day;
    dateError.reset();
}

void EventForm::togglePeriod()
{
    periodEnabled = !periodEnabled;
    if (!periodEnabled)
        endDate = startDate;
    dateError.reset();
}

void EventForm::turnTimesOff()
{
    timeEnabled = false;
    dateError.reset();
}

void EventForm::takeTimeRange(const TimeRange &range)
{
    timeEnabled = true;
    startTime = QTime(range.start.time().hour(), range.start.time().minute());
    endTime = QTime(range.end.time().hour(), range.end.time().minute());
    const QDate end = range.end.date();
    // Only the time of range.start is used. With a start date of 7 March, a range ending on 8
    // March at 1:00 switches the period on.
    if (end != startDate) {
        periodEnabled = true;
        endDate = end;
    } else if (periodEnabled) {
        endDate = end;
    }
    dateError.reset();
}

void EventForm::toggleRepeat()
{
    repeat = repeat == RepeatKind::none ? RepeatKind::weekly : RepeatKind::none;
}

void EventForm::toggleWeekday(int weekday)
{
    // Starting from the effective set keeps the start's weekday on the first touch: a Friday start
    // plus Monday gives {5, 1}. The last remaining weekday can't be removed.
    QSet<int> next = effectiveWeekdays();
    if (!next.contains(weekday))
        next.insert(weekday);
    else if (next.size() > 1)
        next.remove(weekday);
    weekdays = next;
    weekdaysTouched = true;
}

QString EventForm::dateLine() const
{
    if (periodEnabled && endDate != startDate)
        return koreanDate(startDate, u"M월 d일") + u" – "_s + koreanDate(endDate, u"M월 d일");
    return koreanDate(startDate, u"M월 d일 EEEE");
}

QString EventForm::tagText() const
{
    if (!timeEnabled)
        return u"하루 종일"_s;
    // Noon belongs to the second half, so 11:00 to 12:00 names the half of the day twice.
    const bool sameHalf = (startTime.hour() < 12) == (endTime.hour() < 12);
    return koreanTime(startTime, u"a h:mm") + u" – "_s + koreanTime(endTime, sameHalf ? u"h:mm" : u"a h:mm");
}

QString EventForm::countLine() const
{
    const qsizetype count = repeatDates(startDate, rule()).size();
    if (count >= kMaxDates)
        return u"최대 100개까지 만들어요"_s;
    return u"처음 일정을 포함해 모두 %1개의 일정이 만들어져요"_s.arg(count);
}

std::optional<Event> EventForm::build(const QList<EventTheme> &themes, const QString &newId)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty()) {
        titleError = u"제목을 입력해 주세요"_s;
        return std::nullopt;
    }
    // An all-day event ends at the start of its last day, and forEvent() reads that date back as
    // the inclusive end.
    QDateTime start = dayStart(startDate);
    QDateTime end = dayStart(endDay());
    if (timeEnabled) {
        start = localWallClock(startDate, startTime);
        end = localWallClock(endDay(), endTime);
        // Equal start and end times on one day pass.
        if (end < start) {
            dateError = u"끝나는 시간이 시작보다 빨라요"_s;
            return std::nullopt;
        }
    }
    // Editing starts from the stored event, keeping its id and whatever the form doesn't set;
    // newId serves new events only.
    Event built = event.value_or(Event{.id = newId});
    built.title = trimmed;
    built.startAt = start;
    built.endAt = end;
    built.allDay = !timeEnabled;
    built.memo = memo.trimmed();
    built.visibility = visibility;
    built.themeId = listedTheme(themes);
    return built;
}

std::optional<QList<Event>> EventForm::series(const Event &built, const std::function<QString()> &makeId) const
{
    if (isEdit() || repeat == RepeatKind::none)
        return std::nullopt;
    const QList<QDate> dates = repeatDates(startDate, rule());
    if (dates.size() < 2)
        return std::nullopt;
    const QString seriesId = makeId();
    QList<Event> copies;
    // The list is still empty for the first date, which therefore takes built.id. Four dates call
    // makeId() four times: once for the series, three times for later copies.
    for (const QDate &date : dates)
        copies.append(copyToDate(built, date, copies.isEmpty() ? built.id : makeId(), seriesId));
    return copies;
}

} // namespace velto
