/*
 * Filters the events of a scroll area's viewport and content and adds up two separate kinds of
 * pull, one dragged and one wheeled, each of which ends in trigger() once it reaches the
 * threshold. Events are watched but not consumed, so the list goes on scrolling and taking clicks.
 * The owner answers `pulled` through setRefreshing, which also blocks new pulls while it is true.
 */
#include "pull_to_refresh.h"

#include "widgets/marks/progress_circle.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace velto {

namespace {
constexpr int kIndicator = 26;
constexpr double kStroke = 2.5;
constexpr int kRestTop = 12;
// A wheel notch pulls this far; a pause between notches starts a new pull.
constexpr int kNotchPull = 40;
constexpr int kNotch = 120;
constexpr quint64 kWheelPauseMs = 600;
} // namespace

PullToRefresh::PullToRefresh(QAbstractScrollArea *area)
    : QObject(area), m_area(area), m_indicator(new ProgressCircle(kIndicator, kStroke, &VeltoColors::accent, area))
{
    m_indicator->hide();
    area->viewport()->installEventFilter(this);
    // Clicks on the content's empty places come up to the widget the area scrolls, not its viewport.
    for (QWidget *content : area->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        content->installEventFilter(this);
}

void PullToRefresh::setRefreshing(bool refreshing)
{
    m_refreshing = refreshing;
    showPull(refreshing ? threshold : 0);
}

bool PullToRefresh::atTop() const
{
    const QScrollBar *bar = m_area->verticalScrollBar();
    // A list too short to scroll has minimum and maximum equal, so it counts as being at its top.
    return bar->value() == bar->minimum();
}

bool PullToRefresh::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Wheel:
        // A wheel over the content, which does not take it, comes by again on the viewport: it
        // counts there, once.
        if (watched == m_area->viewport())
            wheel(static_cast<QWheelEvent &>(*event));
        break;
    case QEvent::MouseButtonPress:
        press(static_cast<QMouseEvent &>(*event));
        break;
    case QEvent::MouseMove:
        move(static_cast<QMouseEvent &>(*event));
        break;
    case QEvent::MouseButtonRelease:
        release();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PullToRefresh::wheel(const QWheelEvent &event)
{
    const int up = event.angleDelta().y();
    // Turning down, or turning up anywhere below the top, throws away what was gathered, so
    // scrolling up to the top does not itself count as a pull.
    if (m_refreshing || up <= 0 || !atTop()) {
        m_wheelPull = 0;
        return;
    }
    if (event.timestamp() - m_lastWheel > kWheelPauseMs)
        m_wheelPull = 0;
    m_lastWheel = event.timestamp();
    // A notch of 120 adds 40, so the second one in quick succession reaches 80 and triggers.
    m_wheelPull += up * kNotchPull / kNotch;
    if (m_wheelPull >= threshold) {
        m_wheelPull = 0;
        trigger();
    }
}

void PullToRefresh::press(const QMouseEvent &event)
{
    m_dragging = event.button() == Qt::LeftButton && atTop() && !m_refreshing;
    // Global, because the viewport and the content report positions in their own coordinates.
    m_pressAt = event.globalPosition().toPoint();
    m_pull = 0;
}

void PullToRefresh::move(const QMouseEvent &event)
{
    if (!m_dragging)
        return;
    m_pull = qMax(0, event.globalPosition().toPoint().y() - m_pressAt.y());
    showPull(qMin(m_pull, threshold));
}

void PullToRefresh::release()
{
    // One release can pass the content and then the viewport; clearing the flag here lets only the
    // first act.
    if (!std::exchange(m_dragging, false))
        return;
    if (m_pull >= threshold)
        trigger();
    else
        showPull(0);
    m_pull = 0;
}

void PullToRefresh::showPull(int distance)
{
    m_indicator->setVisible(distance > 0);
    const int left = (m_area->width() - kIndicator) / 2;
    // The circle slides in from above the edge: a pull of 0 puts it at -14, 40 at -1 and 80 at its
    // rest, 12.
    const int top = kRestTop - kIndicator + (kIndicator * qMin(distance, threshold)) / threshold;
    m_indicator->move(left, top);
    m_indicator->raise();
}

void PullToRefresh::trigger()
{
    // The circle is at rest before the signal goes out, so a slot that calls setRefreshing(false)
    // at once can still hide it.
    showPull(threshold);
    Q_EMIT pulled();
}

} // namespace velto
