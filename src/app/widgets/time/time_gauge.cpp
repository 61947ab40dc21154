/*
 * Puts the gauge together from child widgets and keeps them in step with one spec. A new spec
 * first goes to the children, then they are laid out, and only then is the marker's target
 * computed and glided or jumped to. The animated layout is the single source for marker, shadow
 * and bubble: placeMarker() copies its current value to them at every step. Heights depend on
 * whether there is a marker and a legend.
 */
#include "time_gauge.h"

#include "gauge_legend.h"
#include "gauge_marker.h"
#include "gauge_scale.h"
#include "gauge_strip.h"

#include <QFontMetricsF>
#include <QtMath>

namespace velto {

namespace {
// These fit together: the bubble fills 0 to 30, the marker follows from 30 to 54, and the strip
// from 34 to 50 lies behind it, so the marker stands out by 4 pixels above and below.
constexpr int kWithMarker = 54;
constexpr int kStripInMarker = 34;
constexpr int kMarkerTop = 30;
constexpr int kScaleGap = 6;
constexpr int kLegendGap = 10;

// Whole pixels with both ends rounded, so a box keeps its width wherever it lies.
QRect snapped(double left, double top, double width, double height)
{
    const int x = qRound(left);
    return {x, qRound(top), qRound(left + width) - x, qRound(height)};
}
} // namespace

// Siblings created later lie on top, and members are created in the order the class declares them,
// so the shadow must stay declared before the marker. Nothing is placed here; the first resize
// event does that.
TimeGauge::TimeGauge(TimeGaugeSpec spec, QWidget *parent)
    : QWidget(parent), m_spec(std::move(spec)), m_strip(new GaugeStrip(this)), m_shadow(new GaugeMarkerShadow(this)),
      m_marker(new GaugeMarker(this)), m_bubble(new GaugeBubble(this)), m_scale(new GaugeScale(this)),
      m_legend(new GaugeLegend(this)), m_layout(GaugeMarkerLayout{}, glide, QEasingCurve::OutCubic, this)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(&m_layout.transition(), &Transition::stepped, this, &TimeGauge::placeMarker);
    showSpec();
}

void TimeGauge::setSpec(const TimeGaugeSpec &spec)
{
    if (spec == m_spec)
        return;
    // A marker that moves glides; one that comes or goes does not.
    const bool glides = spec.marker && m_spec.marker && spec.marker != m_spec.marker;
    m_spec = spec;
    showSpec();
    // Needs showSpec() first, since the legend's height is asked for after its content is set.
    arrange();
    if (glides)
        m_layout.setTarget(targetLayout());
    else
        m_layout.jumpTo(targetLayout());
    placeMarker();
    updateGeometry();
}

void TimeGauge::showSpec()
{
    m_strip->setFree(m_spec.free);
    m_marker->setBorder(m_spec.markerBorder);
    m_scale->setColor(m_spec.color);
    m_legend->setContent(m_spec.color, !busyIntervals(m_spec.free).isEmpty(), m_spec.marker.has_value());
    m_legend->setVisible(m_spec.showLegend);
    for (QWidget *part : std::initializer_list<QWidget *>{m_shadow, m_marker, m_bubble})
        part->setVisible(m_spec.marker.has_value());
    if (m_spec.marker)
        m_bubble->setText(gaugeRangeLabel(m_spec.marker->start, m_spec.marker->end));
}

int TimeGauge::boxHeight() const
{
    return m_spec.marker ? kWithMarker : GaugeStrip::stripHeight;
}

int TimeGauge::heightForWidth(int width) const
{
    // Must add up the same parts as arrange(): without a legend this is 54 + 6 + 22 = 82 with a
    // marker and 16 + 6 + 22 = 44 without.
    int height = boxHeight() + kScaleGap + GaugeScale::scaleHeight;
    if (m_spec.showLegend)
        height += kLegendGap + m_legend->heightForWidth(width);
    return height;
}

QSize TimeGauge::sizeHint() const
{
    return {300, heightForWidth(300)};
}

GaugeMarkerLayout TimeGauge::targetLayout() const
{
    if (!m_spec.marker)
        return {};
    const QString label = gaugeRangeLabel(m_spec.marker->start, m_spec.marker->end);
    // Measured with the font the bubble paints with; another font would make the bubble too wide
    // or cut its text.
    const double labelWidth = QFontMetricsF(GaugeBubble::labelFont(this)).horizontalAdvance(label);
    return gaugeMarkerLayout(*m_spec.marker, width(), labelWidth);
}

void TimeGauge::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
    // A resize jumps, since a glide would leave the marker trailing behind a strip that already
    // has its new width.
    m_layout.jumpTo(targetLayout());
    placeMarker();
}

void TimeGauge::arrange()
{
    const int stripTop = m_spec.marker ? kStripInMarker : 0;
    m_strip->setGeometry(0, stripTop, width(), GaugeStrip::stripHeight);
    const int scaleTop = boxHeight() + kScaleGap;
    m_scale->setGeometry(0, scaleTop, width(), GaugeScale::scaleHeight);
    const int legendTop = scaleTop + GaugeScale::scaleHeight + kLegendGap;
    m_legend->setGeometry(0, legendTop, width(), m_legend->heightForWidth(width()));
}

void TimeGauge::placeMarker()
{
    const GaugeMarkerLayout layout = m_layout.value();
    const QRect marker = snapped(layout.markerLeft, kMarkerTop, layout.markerWidth, GaugeMarker::markerHeight);
    m_marker->setGeometry(marker);
    // The shadow gets the rounded rectangle, not the raw layout, so the two cannot drift apart by
    // a pixel.
    m_shadow->follow(marker);
    m_bubble->setGeometry(snapped(layout.bubbleLeft, 0, layout.bubbleWidth, GaugeBubble::bubbleHeight));
    m_bubble->setPointer(layout.pointer);
}

} // namespace velto
