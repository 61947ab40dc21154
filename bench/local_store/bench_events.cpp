/*
 * Makes the events that the store benchmarks save and list. Every field follows from the row
 * number or the series id, with no clock or random source, so both sides get equal input. Ids are
 * hashed from a text seed, and starts are counted from one fixed Monday morning.
 */
#include "bench_events.h"

#include "models/local_time.h"

#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

QDateTime firstStart()
{
    return QDateTime(QDate(2026, 1, 5), QTime(9, 0));
}

// Same seed, same id: runs and sides store identical rows.
QString stableId(const QString &seed)
{
    static const QUuid kNamespace(u"3f2b8e4a-5c1d-4e7f-9a60-1b2c3d4e5f60"_s);
    return QUuid::createUuidV5(kNamespace, seed).toString(QUuid::WithoutBraces);
}

template <typename T>
std::optional<T> when(bool condition, T value)
{
    return condition ? std::optional<T>(std::move(value)) : std::nullopt;
}

} // namespace

QList<Event> storedEvents(int count)
{
    QList<Event> events;
    events.reserve(count);
    // With count 10, n = 1 starts 9 hours in (7919 % 10) and n = 2 starts 8. Starts stay distinct
    // unless count is a multiple of 7919.
    for (int n = 0; n < count; ++n) {
        // A prime stride spreads the starts over `count` hours in an order unlike n's.
        const QDateTime start = firstStart().addSecs(3600LL * ((n * 7919LL) % count));
        const bool allDay = n % 10 == 0;
        // Multiples of 14 are also multiples of 7, so an event with endedAt always has startedAt
        // too.
        events.append(Event{
            .id = stableId(u"stored-%1"_s.arg(n)),
            .title = u"일정 %1"_s.arg(n),
            .startAt = allDay ? dayStart(start.date()) : start,
            .endAt = allDay ? dayStart(start.date()) : start.addSecs(3600),
            .allDay = allDay,
            .memo = n % 3 == 0 ? u"메모 %1: 준비물 챙기기"_s.arg(n) : QString(),
            .visibility = EventVisibility::values()[static_cast<std::size_t>(n % 3)],
            .themeId = when(n % 2 == 0, u"theme-work"_s),
            .done = n % 5 == 0,
            .seriesId = std::nullopt,
            .startedAt = when(n % 7 == 0, start),
            .endedAt = when(n % 14 == 0, start.addSecs(1800)),
        });
    }
    return events;
}

QList<Event> repeatedEvent(const QString &seriesId, int count)
{
    QList<Event> events;
    events.reserve(count);
    for (int day = 0; day < count; ++day) {
        // Built from the date and 19:30 rather than by adding 24 hours, so a clock change cannot
        // move the local time.
        const QDateTime start = QDateTime(firstStart().date().addDays(day), QTime(19, 30));
        // A seriesId of "stored" would repeat the ids of storedEvents.
        events.append(Event{
            .id = stableId(u"%1-%2"_s.arg(seriesId).arg(day)),
            .title = u"저녁 운동"_s,
            .startAt = start,
            .endAt = start.addSecs(5400),
            .allDay = false,
            .memo = u"매일"_s,
            .themeId = u"theme-meet"_s,
            .seriesId = seriesId,
        });
    }
    return events;
}

} // namespace velto::bench
