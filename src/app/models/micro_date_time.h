#pragma once

#include <QDateTime>

#include <compare>
#include <utility>

namespace velto {

// A date-time to the microsecond. QDateTime stops at milliseconds, but the server keeps
// microseconds in its stamps, and photos added in one go are told apart by them.
class MicroDateTime
{
public:
    MicroDateTime() = default;
    // Implicit: every QDateTime is one with no microseconds beyond its milliseconds.
    MicroDateTime(QDateTime dateTime, int extraMicroseconds = 0);

    [[nodiscard]] static MicroDateTime fromMicrosecondsSinceEpoch(qint64 microseconds, Qt::TimeSpec spec);
    // The system clock, in UTC.
    [[nodiscard]] static MicroDateTime currentDateTimeUtc();

    // To the millisecond; the microseconds beyond it are dropped.
    [[nodiscard]] const QDateTime &dateTime() const { return m_dateTime; }
    // 0..999: the microseconds after the last whole millisecond.
    [[nodiscard]] int extraMicroseconds() const { return m_extraMicroseconds; }
    [[nodiscard]] bool isValid() const { return m_dateTime.isValid(); }
    [[nodiscard]] qint64 toMicrosecondsSinceEpoch() const;

    [[nodiscard]] MicroDateTime addMicroseconds(qint64 microseconds) const;
    [[nodiscard]] MicroDateTime toLocalTime() const
    {
        return {m_dateTime.toLocalTime(), m_extraMicroseconds, m_sinceEpoch};
    }
    [[nodiscard]] MicroDateTime toUTC() const { return {m_dateTime.toUTC(), m_extraMicroseconds, m_sinceEpoch}; }

    // By the moment, as QDateTime compares; invalid ones come first and equal each other.
    friend std::strong_ordering operator<=>(const MicroDateTime &a, const MicroDateTime &b);
    friend bool operator==(const MicroDateTime &a, const MicroDateTime &b) { return (a <=> b) == 0; }

private:
    // The same moment in another zone.
    MicroDateTime(QDateTime dateTime, int extraMicroseconds, qint64 sinceEpoch)
        : m_dateTime(std::move(dateTime)), m_extraMicroseconds(extraMicroseconds), m_sinceEpoch(sinceEpoch)
    {
    }

    QDateTime m_dateTime;
    int m_extraMicroseconds = 0;
    // Kept from the start: working out a local time's moment asks the system's zone rules each
    // time, which makes sorting a room's messages slow.
    qint64 m_sinceEpoch = 0;
};

[[nodiscard]] size_t qHash(const MicroDateTime &time, size_t seed = 0) noexcept;

} // namespace velto
