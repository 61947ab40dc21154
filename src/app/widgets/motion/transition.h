#pragma once

#include <QEasingCurve>
#include <QObject>

#include <chrono>

class QVariantAnimation;

namespace velto {

// One run of an eased progress from 0 to 1 over a fixed time, repainting its widget on every frame.
// A control keeps where it comes from and where it goes and blends the two by progress().
class Transition : public QObject
{
    Q_OBJECT

public:
    Transition(std::chrono::milliseconds duration, QEasingCurve::Type curve, QWidget *widget);

    // Starts again from 0, ending the run under way first.
    void start();
    // Ends the run under way at once, at progress 1.
    void finish();
    [[nodiscard]] bool isRunning() const;
    // The eased progress; 1 while no run is under way.
    [[nodiscard]] double progress() const { return m_progress; }

Q_SIGNALS:
    void stepped(double progress);
    // Once per run, whether it reached its end or was ended early.
    void ended();

private:
    QVariantAnimation *m_animation;
    double m_progress = 1;
};

} // namespace velto
