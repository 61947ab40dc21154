/*
 * Turns an endless animation into an angle and draws a three-quarter arc at it. setSpinning runs
 * or stops the animation, each new value repaints the host, and the host's paintEvent must call
 * paint, since the ring is no widget and draws nothing by itself.
 */
#include "busy_ring.h"

#include "widgets/motion/reduced_motion.h"

#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

namespace velto {

namespace {
constexpr int kTurnMs = 1000;
constexpr double kArcDegrees = 270;
} // namespace

BusyRing::BusyRing(QWidget *host) : QObject(host), m_turn(new QVariantAnimation(this))
{
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(360.0);
    m_turn->setDuration(kTurnMs);
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, host, qOverload<>(&QWidget::update));
}

void BusyRing::setSpinning(bool spinning)
{
    if (spinning && !reducedMotion())
        m_turn->start();
    else
        m_turn->stop();
}

void BusyRing::paint(QPainter &painter, const QRectF &box, const QColor &ink, double stroke) const
{
    // A stopped animation keeps its last value, so 0 is used instead and a still ring starts at
    // the top.
    const double angle = m_turn->state() == QAbstractAnimation::Running ? m_turn->currentValue().toDouble() : 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(ink, stroke);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // Inset so the stroke stays within `box`. Subtracting the angle below turns the arc clockwise:
    // at 0 it starts at the top, at 90 at three o'clock.
    const QRectF ring = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    // Qt counts sixteenths of a degree, anticlockwise from three o'clock.
    painter.drawArc(ring, static_cast<int>((90 - angle) * 16), static_cast<int>(-kArcDegrees * 16));
    painter.restore();
}

} // namespace velto
