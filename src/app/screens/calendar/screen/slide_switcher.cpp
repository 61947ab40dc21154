#include "slide_switcher.h"

#include "widgets/motion/reduced_motion.h"

#include <QApplication>
#include <QEasingCurve>
#include <QEvent>

#include <algorithm>

namespace velto {

namespace {

constexpr std::chrono::milliseconds kFrame{16};

} // namespace

SlideSwitcher::SlideSwitcher(Scheduler &scheduler, QWidget *parent) : QWidget(parent), m_scheduler(scheduler) {}

void SlideSwitcher::switchTo(const QString &key, QWidget *view, int direction)
{
    endSlide();
    m_key = key;
    m_direction = direction < 0 ? -1 : 1;
    m_leaving = m_current;
    m_current = view;
    // Hiding a view that holds the focus would hand it on as if Tab had been pressed, ringing
    // whatever control comes next.
    if (QWidget *focused = QApplication::focusWidget();
        focused != nullptr && m_leaving && m_leaving->isAncestorOf(focused))
        focused->clearFocus();
    view->setParent(this);
    view->show();
    updateGeometry();
    if (m_leaving.isNull() || reducedMotion() || !isVisible()) {
        endSlide();
        return;
    }
    m_progress = 0;
    m_started = m_scheduler.clock().now();
    m_frames = m_scheduler.every(kFrame, [this] { step(); });
    m_end = m_scheduler.once(duration, [this] { endSlide(); });
    place();
}

void SlideSwitcher::step()
{
    const auto elapsed = std::chrono::milliseconds(m_started.msecsTo(m_scheduler.clock().now()));
    m_progress = std::min(1.0, static_cast<double>(elapsed.count()) / static_cast<double>(duration.count()));
    place();
}

void SlideSwitcher::endSlide()
{
    m_frames.cancel();
    m_end.cancel();
    m_progress = 1;
    if (m_leaving) {
        // A press inside the old view may still be on its way up.
        m_leaving->hide();
        m_leaving->deleteLater();
        m_leaving = nullptr;
    }
    place();
}

void SlideSwitcher::place()
{
    const int w = width();
    if (m_current) {
        const double in = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(m_progress);
        m_current->setGeometry(qRound(m_direction * w * (1 - in)), 0, w, height());
    }
    if (m_leaving) {
        const double out = QEasingCurve(QEasingCurve::InCubic).valueForProgress(m_progress);
        m_leaving->setGeometry(qRound(-m_direction * w * out), 0, w, m_leaving->height());
        m_current->raise();
    }
}

QSize SlideSwitcher::sizeHint() const
{
    return m_current ? m_current->sizeHint().expandedTo(m_current->minimumSize()) : QSize();
}

QSize SlideSwitcher::minimumSizeHint() const
{
    // As a layout would take it: a minimum set on the view outweighs its hint.
    return m_current ? m_current->minimumSizeHint().expandedTo(m_current->minimumSize()) : QSize();
}

bool SlideSwitcher::hasHeightForWidth() const
{
    return m_current && m_current->hasHeightForWidth();
}

int SlideSwitcher::heightForWidth(int width) const
{
    return m_current ? m_current->heightForWidth(width) : -1;
}

bool SlideSwitcher::event(QEvent *event)
{
    // The shown view's wishes are the switcher's.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}

void SlideSwitcher::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

} // namespace velto
