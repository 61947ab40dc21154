#include "sideways_strip.h"

#include "overlay_scroll_bar.h"
#include "widgets/gestures/sideways_drag.h"
#include "widgets/motion/reduced_motion.h"

#include <QApplication>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace velto {

namespace {

// A fling slower than this, in pixels a second, only stops where it is.
constexpr double kFlingSpeed = 150;

} // namespace

SidewaysStrip::SidewaysStrip(QWidget *parent) : QScrollArea(parent), m_glide(new QVariantAnimation(this))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto *bar = new OverlayScrollBar(this, Qt::Horizontal);

    m_glide->setDuration(static_cast<int>(glideTime.count()));
    m_glide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_glide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { horizontalScrollBar()->setValue(value.toInt()); });

    auto *drag = new SidewaysDrag(this);
    // Its thumb is dragged the way a scroll bar's is, not the way the row is pulled.
    drag->leaveOut(bar);
    connect(drag, &SidewaysDrag::pressed, this, [this](QPointF, std::chrono::milliseconds time) { pressed(time); });
    connect(drag, &SidewaysDrag::moved, this, &SidewaysStrip::follow);
    connect(drag, &SidewaysDrag::released, this, &SidewaysStrip::letGo);
}

void SidewaysStrip::setBarEndRoom(int left, int right)
{
    OverlayScrollBar::of(this, Qt::Horizontal)->setEndRoom(left, right);
}

void SidewaysStrip::replaceRow(QWidget *row)
{
    const int offset = horizontalScrollBar()->value();
    // Later: the tap that asked for the new row may have come from the old one.
    if (QWidget *old = takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    setWidget(row);
    row->setAutoFillBackground(false);
    horizontalScrollBar()->setValue(offset);
}

bool SidewaysStrip::isGliding() const
{
    return m_glide->state() == QAbstractAnimation::Running;
}

void SidewaysStrip::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = horizontalScrollBar();
    const QPoint pixels = event->pixelDelta();
    int step = 0;
    if (!pixels.isNull()) {
        // A trackpad that counts in pixels: it moves the row as far, the stronger axis counting.
        step = -(std::abs(pixels.y()) >= std::abs(pixels.x()) ? pixels.y() : pixels.x());
    } else {
        step = m_notches.take(*event) * QApplication::wheelScrollLines() * bar->singleStep();
    }
    const bool towardsEnd = step > 0 || (step == 0 && event->angleDelta().y() + event->angleDelta().x() < 0);
    const bool atThatEnd = towardsEnd ? bar->value() >= bar->maximum() : bar->value() <= bar->minimum();
    if (atThatEnd) {
        event->ignore();
        return;
    }
    m_glide->stop();
    bar->setValue(bar->value() + step);
    event->accept();
}

void SidewaysStrip::pressed(std::chrono::milliseconds time)
{
    // A press during a glide catches the row where it is.
    m_glide->stop();
    m_dragFrom = horizontalScrollBar()->value();
    m_velocity.reset();
    m_velocity.add(static_cast<double>(time.count()), 0);
}

void SidewaysStrip::follow(double dx, std::chrono::milliseconds time)
{
    m_velocity.add(static_cast<double>(time.count()), dx);
    horizontalScrollBar()->setValue(m_dragFrom - static_cast<int>(std::lround(dx)));
}

void SidewaysStrip::letGo(double dx, std::chrono::milliseconds time)
{
    m_velocity.add(static_cast<double>(time.count()), dx);
    const double speed = m_velocity.perSecond();
    if (std::abs(speed) < kFlingSpeed)
        return;
    // An ease-out-cubic glide starts at three times its mean speed: starting at the drag's speed,
    // it covers a third of what that speed would over the glide's time.
    const double distance = speed * std::chrono::duration<double>(glideTime).count() / 3;
    QScrollBar *bar = horizontalScrollBar();
    const int from = bar->value();
    const int to = std::clamp(from - static_cast<int>(std::lround(distance)), bar->minimum(), bar->maximum());
    if (to == from)
        return;
    m_glide->setStartValue(from);
    m_glide->setEndValue(to);
    play(m_glide);
}

} // namespace velto
