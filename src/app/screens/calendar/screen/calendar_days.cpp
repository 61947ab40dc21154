/*
 * Derives the calendar screen's day lists, run messages and photo groups from lists the caller
 * passes in. The functions keep no state and return copies, so the stored lists stay as they are.
 */
#include "calendar_days.h"

#include "models/local_time.h"
#include "screens/calendar/day_buckets.h"
#include "screens/calendar/editor/event_form.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

QList<Event> eventsOn(const QList<Event> &events, const QDate &day)
{
    QList<Event> onDay;
    for (const Event &event : events) {
        if (event.occursOn(day))
            onDay.append(event);
    }
    // Stable, so entries that showsBefore ranks alike keep their list order.
    std::stable_sort(onDay.begin(), onDay.end(), showsBefore);
    return onDay;
}

Event quickAddEntry(const QDate &day, const std::optional<QString> &themeId, const QString &title)
{
    const QDateTime start = dayStart(day);
    // Start and end are the same moment, the day's start; allDay makes it fill the day.
    return Event{.id = newEventId(),
                 .title = title,
                 .startAt = start,
                 .endAt = start,
                 .allDay = true,
                 .visibility = EventVisibility::everyone,
                 .themeId = themeId};
}

std::optional<Event> otherRunning(const QList<Event> &events, const QString &id)
{
    const auto running = std::find_if(events.begin(), events.end(), [&id](const Event &event) {
        return event.id != id && event.runState() == EventRunState::running;
    });
    return running == events.end() ? std::nullopt : std::optional<Event>(*running);
}

QString startMessage(const QString &title, const std::optional<QString> &endedTitle)
{
    if (!endedTitle)
        return title + u" 시작했어요"_s;
    // Both forms of the particle are written, as the right one depends on the title's last sound.
    return title + u" 시작했어요 · "_s + *endedTitle + u"은(는) 끝났어요"_s;
}

QString stopMessage(const QString &title, qint64 minutes)
{
    return title + u" 끝냈어요 · "_s + QString::number(minutes) + u"분"_s;
}

// An entry without photos has no key at all, rather than an empty list.
QHash<QString, QList<DayPhoto>> photosByEvent(const QList<DayPhoto> &photos)
{
    QHash<QString, QList<DayPhoto>> byEvent;
    for (const DayPhoto &photo : photos) {
        if (photo.eventId)
            byEvent[*photo.eventId].append(photo);
    }
    return byEvent;
}

} // namespace velto
