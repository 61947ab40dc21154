#pragma once

#include "base/named_enum.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace velto {

// Who among friends may see an entry. Stored and sent by name.
class EventVisibility : public NamedEnum<EventVisibility>
{
public:
    enum Value : quint8 { everyone, busyOnly, private_ };

    static constexpr EnumTable<Value, 3> table{{
        {everyone, u"everyone", u"친구 공개"},
        {busyOnly, u"busyOnly", u"바쁨만"},
        {private_, u"private", u"비공개"},
    }};

    constexpr EventVisibility(Value value = everyone) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    // Unknown names, the empty text included, read as busyOnly.
    [[nodiscard]] static EventVisibility fromName(const QString &name) { return byName(name).value_or(busyOnly); }

private:
    Value m_value;
};

enum class EventRunState { idle, running, ended };

// The calendar days an entry takes up, both ends included.
struct DaySpan {
    QDate first;
    QDate last;
};

// One calendar entry. A value: a change builds a new record; the same entry is matched by id, an
// unchanged one by comparing the records.
struct Event {
    QString id;
    QString title;
    QDateTime startAt;
    QDateTime endAt;
    bool allDay = false;
    QString memo;
    EventVisibility visibility = EventVisibility::everyone;
    std::optional<QString> themeId;
    bool done = false;
    std::optional<QString> seriesId;
    std::optional<QDateTime> startedAt;
    std::optional<QDateTime> endedAt;

    [[nodiscard]] EventRunState runState() const;
    [[nodiscard]] bool occursOn(const QDate &day) const;
    [[nodiscard]] DaySpan days() const;
    // Whole minutes run so far, counted to endedAt or to now; none when never started.
    [[nodiscard]] std::optional<qint64> runMinutes(const QDateTime &now) const;

    friend bool operator==(const Event &, const Event &) = default;
};

} // namespace velto
