/*
 * Puts an on/off switch around a repeating scheduler timer: a repeated setActive(true) leaves the
 * timer under way, and visibility is checked at each tick, so hiding the owner needs no stop.
 */
#include "minute_ticker.h"

#include <QWidget>

namespace velto {

MinuteTicker::MinuteTicker(Scheduler &scheduler, QWidget *owner, std::function<void()> tick)
    : QObject(owner), m_scheduler(scheduler), m_owner(owner), m_tick(std::move(tick))
{
}

void MinuteTicker::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (!active) {
        m_timer.cancel();
        return;
    }
    m_timer = m_scheduler.every(interval, [this] {
        if (m_owner->isVisible())
            m_tick();
    });
}

} // namespace velto
