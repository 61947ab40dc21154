/*
 * Swaps one child view for another with a timed sideways slide. A switch ends any slide still
 * running, makes the shown view the leaving one and starts two timers: one recomputes the progress
 * from the clock and places both views, the other finishes the slide. Size hints and layout
 * requests are passed through from the current view, so a surrounding layout sees that view's
 * wishes.
 */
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
    // Finishing the running slide first retires its leaving view, so there are never more than two
    // views to place.
    endSlide();
    m_key = key;
    // Any magnitude is reduced to a sign, and zero counts as 1; place multiplies the width by it.
    m_direction = direction < 0 ? -1 : 1;
    m_leaving = m_current;
    m_current = view;
    // Hiding a view that holds the focus would hand it on as if Tab had been pressed, ringing
    // whatever control comes next.
    const QWidget *leaving = m_leaving;
    if (QWidget *focused = QApplication::focusWidget();
        focused != nullptr && leaving != nullptr && leaving->isAncestorOf(focused))
        focused->clearFocus();
    // Changing the parent hides a widget, so it has to be shown again afterwards.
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
    // Progress comes from elapsed time, so late frames skip ahead instead of slowing the slide:
    // 140 ms of 280 gives 0.5. The cap holds a late frame at the end position.
    m_progress = std::min(1.0, static_cast<double>(elapsed.count()) / static_cast<double>(duration.count()));
    place();
}

void SlideSwitcher::endSlide()
{
    m_frames.cancel();
    m_end.cancel();
    m_progress = 1;
    if (QWidget *leaving = m_leaving; leaving != nullptr) {
        // A press inside the old view may still be on its way up.
        leaving->hide();
        leaving->deleteLater();
        m_leaving = nullptr;
    }
    place();
}

void SlideSwitcher::place()
{
    const int w = width();
    QWidget *current = m_current;
    if (current != nullptr) {
        const double in = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(m_progress);
        // For a width of 400, direction 1 and progress 0.5, the eased value is 0.875 and the new
        // view stands at 50. At progress 1 it rests at 0.
        current->setGeometry(qRound(m_direction * w * (1 - in)), 0, w, height());
    }
    if (QWidget *leaving = m_leaving; leaving != nullptr) {
        const double out = QEasingCurve(QEasingCurve::InCubic).valueForProgress(m_progress);
        // The old view keeps its own height, so it is not laid out again for the new one's. At
        // progress 0.5 and width 400 it stands at -50.
        leaving->setGeometry(qRound(-m_direction * w * out), 0, w, leaving->height());
        if (current != nullptr)
            current->raise();
    }
}

QSize SlideSwitcher::sizeHint() const
{
    const QWidget *current = m_current;
    return current != nullptr ? current->sizeHint().expandedTo(current->minimumSize()) : QSize();
}

QSize SlideSwitcher::minimumSizeHint() const
{
    // As a layout would take it: a minimum set on the view outweighs its hint.
    const QWidget *current = m_current;
    return current != nullptr ? current->minimumSizeHint().expandedTo(current->minimumSize()) : QSize();
}

bool SlideSwitcher::hasHeightForWidth() const
{
    const QWidget *current = m_current;
    return current != nullptr && current->hasHeightForWidth();
}

int SlideSwitcher::heightForWidth(int width) const
{
    const QWidget *current = m_current;
    return current != nullptr ? current->heightForWidth(width) : -1;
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
