#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

namespace velto {

// The hour scale under the time gauge: ticks at 0, 6, 12, 18 and 24 o'clock and their labels,
// midnight with a moon at both ends and noon with a sun.
class GaugeScale : public QWidget
{
    Q_OBJECT

public:
    static constexpr int scaleHeight = 22;

    explicit GaugeScale(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    // The labels' font, the theme's small label style at 11 pixels.
    [[nodiscard]] static QFont labelFont(const QWidget *widget);
    // A 9-pixel crescent moon in `box`, opening to the right, or to the left when mirrored.
    static void paintMoon(QPainter &painter, const QRectF &box, const QColor &color, bool mirrored);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

} // namespace velto
