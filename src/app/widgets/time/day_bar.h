#pragma once

#include "day_bar_logic.h"
#include "widgets/motion/animated.h"

#include <QWidget>

namespace velto {

// A time range on a 24-hour track tinted by the time of day: the range as a band with a round
// knob at its start and, optionally, a smaller one at its end (a child keyed "bar-end-handle"),
// hour labels underneath. New positions glide in 180 ms while animate is on. The widget keeps
// room above the bar for the knobs' shadow.
class DayBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int topRoom = 6;
    static constexpr int barHeight = 20;
    static constexpr std::chrono::milliseconds glide{180};

    DayBar(bool showEndHandle, int start, int end, QWidget *parent = nullptr);

    void setRange(int start, int end);
    void setShowEndHandle(bool shown);
    void setAnimate(bool animate);
    [[nodiscard]] bool animates() const { return m_animate; }
    // Where the band and the knobs are drawn now.
    [[nodiscard]] DayBarGeometry shownGeometry() const { return m_geometry.value(); }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();
    void placeEndKnob();
    [[nodiscard]] QFont labelFont() const;

    int m_start;
    int m_end;
    bool m_animate = true;
    Animated<DayBarGeometry> m_geometry;
    QWidget *m_endKnob;
};

} // namespace velto
