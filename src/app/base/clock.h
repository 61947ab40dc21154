#pragma once

#include <QDateTime>

namespace velto {

// The time of day, for rules that compare against moments a server hands out, such as when a
// token runs out. Each scheduler carries the clock its timers keep, so a test that moves virtual
// time moves this clock with it.
class Clock
{
public:
    virtual ~Clock() = default;

    // In UTC.
    [[nodiscard]] virtual QDateTime now() const = 0;
};

// The computer's own clock.
class SystemClock final : public Clock
{
public:
    [[nodiscard]] QDateTime now() const override;
};

} // namespace velto
