#pragma once

#include "base/scheduler.h"

#include <QObject>

#include <chrono>
#include <functional>

class QWidget;

namespace velto {

// Calls `tick` every 20 s while active, so that a running entry's minutes move on; a tick while
// its widget is not shown is skipped.
class MinuteTicker : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds interval{20};

    MinuteTicker(Scheduler &scheduler, QWidget *owner, std::function<void()> tick);

    // Starts the timer when it is not running, or stops it.
    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return m_active; }

private:
    Scheduler &m_scheduler;
    QWidget *m_owner;
    std::function<void()> m_tick;
    Timer m_timer;
    bool m_active = false;
};

} // namespace velto
