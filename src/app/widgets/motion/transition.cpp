/*
 * Runs an eased progress on a QVariantAnimation and passes each step on as a repaint and a signal.
 * Both a natural end and an early stop go through the change to the stopped state, which sets the
 * progress to 1 and emits ended().
 */
#include "transition.h"

#include "reduced_motion.h"

#include <QVariantAnimation>
#include <QWidget>

namespace velto {

Transition::Transition(std::chrono::milliseconds duration, QEasingCurve::Type curve, QWidget *widget)
    : QObject(widget), m_animation(new QVariantAnimation(this))
{
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(static_cast<int>(duration.count()));
    m_animation->setEasingCurve(curve);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this, widget](const QVariant &value) {
        m_progress = value.toDouble();
        widget->update();
        Q_EMIT stepped(m_progress);
    });
    // stop() does not emit finished(); a state change to stopped comes either way.
    connect(m_animation, &QAbstractAnimation::stateChanged, this, [this, widget](QAbstractAnimation::State state) {
        if (state != QAbstractAnimation::Stopped)
            return;
        m_progress = 1;
        widget->update();
        Q_EMIT ended();
    });
}

void Transition::start()
{
    // Must come before the reset, since stopping a run sets the progress to 1. When idle, it
    // changes nothing and emits nothing.
    finish();
    m_progress = 0;
    play(m_animation);
}

void Transition::finish()
{
    m_animation->stop();
}

bool Transition::isRunning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

} // namespace velto
