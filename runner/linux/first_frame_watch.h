#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

namespace velto {

// Shows the window with the engine's first frame. A start that stalls would leave a process with
// no window the user could close, so after `limit` without a frame the stall is reported and the
// window is shown as it is.
class FirstFrameWatch
{
public:
    static constexpr std::chrono::milliseconds kDefaultLimit{10000};

    using Schedule = std::function<void(std::chrono::milliseconds delay, std::function<void()> action)>;
    using Report = std::function<void(const QString &message)>;

    // Starts the clock. `schedule` runs an action later on the event loop; `report` says a stall.
    FirstFrameWatch(QWidget &window, std::chrono::milliseconds limit, const Schedule &schedule, Report report);
    Q_DISABLE_COPY_MOVE(FirstFrameWatch)

    // The engine drew its first frame.
    void frameDrawn();

    // The event loop's timers and standard error.
    [[nodiscard]] static Schedule eventLoopSchedule(QObject &context);
    [[nodiscard]] static Report standardError();

private:
    void limitReached(std::chrono::milliseconds limit);

    QPointer<QWidget> m_window;
    Report m_report;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_shown = false;
};

} // namespace velto
