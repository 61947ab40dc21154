#pragma once

#include "gauge_logic.h"
#include "widgets/motion/animated.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace velto {

class GaugeBubble;
class GaugeLegend;
class GaugeMarker;
class GaugeMarkerShadow;
class GaugeScale;
class GaugeStrip;

// What a time gauge shows.
struct TimeGaugeSpec {
    QList<FreeInterval> free;           // the times everybody is free, in any order
    std::optional<FreeInterval> marker; // the plan's time
    std::optional<QColor> markerBorder; // the theme's surface when none
    bool showLegend = false;
    QColor color; // of the hour scale and the legend's texts

    friend bool operator==(const TimeGaugeSpec &, const TimeGaugeSpec &) = default;
};

// One day from midnight to midnight as a strip: free times as bars tinted by the time of day,
// busy times as rows of dots, optionally a plan marker with its time in a bubble above; an hour
// scale and optionally a legend below. It only draws what it is given; a moved marker glides
// there in 180 ms.
class TimeGauge : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds glide{180};

    explicit TimeGauge(TimeGaugeSpec spec, QWidget *parent = nullptr);

    void setSpec(const TimeGaugeSpec &spec);
    [[nodiscard]] const TimeGaugeSpec &spec() const { return m_spec; }
    // Where the marker and the bubble are drawn now; zero without a marker.
    [[nodiscard]] GaugeMarkerLayout shownMarker() const { return m_layout.value(); }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] int boxHeight() const;
    [[nodiscard]] GaugeMarkerLayout targetLayout() const;
    void showSpec();
    void arrange();
    void placeMarker();

    TimeGaugeSpec m_spec;
    GaugeStrip *m_strip;
    GaugeMarkerShadow *m_shadow;
    GaugeMarker *m_marker;
    GaugeBubble *m_bubble;
    GaugeScale *m_scale;
    GaugeLegend *m_legend;
    Animated<GaugeMarkerLayout> m_layout;
};

} // namespace velto
