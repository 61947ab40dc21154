/*
 * Paints the day's strip from a list of free intervals, with the geometry of bars, ticks and dots
 * taken from the gauge logic for the current width. Bars go first, because the ticks are drawn on
 * top of them. Only the intervals are stored, so a new list or a new size simply leads to a
 * repaint.
 */
#include "gauge_strip.h"

#include "gauge_logic.h"
#include "theme/theme_scope.h"

#include <QLinearGradient>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kTickLength = 8;
constexpr double kDotRadius = 1.25;
} // namespace

GaugeStrip::GaugeStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"gauge-bar"_s);
    setFixedHeight(stripHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GaugeStrip::setFree(const QList<FreeInterval> &free)
{
    if (free == m_free)
        return;
    m_free = free;
    update();
}

void GaugeStrip::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    const double w = width();
    const double h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // One gradient over the whole day: each bar shows the part of it at its own time.
    QLinearGradient day(0, 0, w, 0);
    day.setColorAt(0, colors.nightTint);
    day.setColorAt(0.5, colors.noonTint);
    day.setColorAt(0.75, colors.eveningTint);
    day.setColorAt(1, colors.nightTint);
    painter.setBrush(day);
    for (const FreeInterval &interval : m_free) {
        const auto [left, barWidth] = gaugeBarSpan(interval, w);
        // Half the strip's height gives round ends, but a narrow bar allows only half its width:
        // one 6 pixels wide gets 3, not 8.
        const double radius = std::min(h / 2, barWidth / 2);
        painter.drawRoundedRect(QRectF(left, 0, barWidth, h), radius, radius);
    }

    painter.setBrush(withOpacity(colors.freeInk, 0.28));
    // Each tick is one pixel wide, centred on its x, and leaves 4 pixels free above and below.
    for (const double x : gaugeTicks(m_free, w))
        painter.drawRect(QRectF(x - 0.5, (h - kTickLength) / 2, 1, kTickLength));

    painter.setBrush(colors.busyDot);
    for (const double x : gaugeBusyDots(m_free, w))
        painter.drawEllipse(QPointF(x, h / 2), kDotRadius, kDotRadius);
}

} // namespace velto
