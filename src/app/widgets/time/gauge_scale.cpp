/*
 * Paints the gauge's hour scale: five ticks along the top edge and, below them, the hour labels
 * with a moon at each end and a sun before noon. Positions are worked out anew from the current
 * width on every paint, so a resize needs no extra bookkeeping. The colour set from outside serves
 * ticks, labels and moons, while the sun takes the theme's highlight.
 */
#include "gauge_scale.h"

#include "theme/theme_scope.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kTickHeight = 4;
constexpr double kLabelTop = 6;
constexpr double kLabelSize = 11;
constexpr double kLineHeight = 1.2;
constexpr double kMoon = 9;
constexpr double kSun = 6;
constexpr double kMarkGap = 4;

QString hourLabel(int hour)
{
    return QString::number(hour) + u"시"_s;
}

} // namespace

GaugeScale::GaugeScale(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(scaleHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GaugeScale::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QFont GaugeScale::labelFont(const QWidget *widget)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(widget);
    AppTextStyle style = theme->textTheme.labelSmall;
    style.size = kLabelSize;
    style.height = kLineHeight;
    return theme->font(style);
}

void GaugeScale::paintMoon(QPainter &painter, const QRectF &box, const QColor &color, bool mirrored)
{
    const double r = box.width() / 2;
    QPainterPath disc;
    disc.addEllipse(box.center(), r, r);
    QPainterPath bite;
    // The crescent is the disc minus a smaller circle that reaches past its edge. In a box 9 wide,
    // r is 4.5 and the bite's centre lies 6.975 from the left, or 2.025 when mirrored, which
    // leaves the crescent on the opposite side.
    const double biteX = mirrored ? box.width() - 1.55 * r : 1.55 * r;
    bite.addEllipse(box.topLeft() + QPointF(biteX, 0.8 * r), 0.85 * r, 0.85 * r);
    painter.fillPath(disc.subtracted(bite), color);
}

void GaugeScale::paintEvent(QPaintEvent *)
{
    const double w = width();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const int hour : {0, 6, 12, 18, 24}) {
        // The last tick moves in by its own pixel to stay visible: 300 pixels give ticks at 0, 75,
        // 150, 225 and 299. The inner max keeps the clamp's range valid at width 0.
        const double x = std::clamp(hour / 24.0 * w - (hour == 24 ? 1 : 0), 0.0, std::max(w - 1, 0.0));
        painter.fillRect(QRectF(x, 0, 1, kTickHeight), withOpacity(m_color, 0.6));
    }

    const QFont font = labelFont(this);
    const QFontMetricsF metrics(font);
    // At text scale 1 a line is 13.2 high and its middle lies at 12.6; moons and sun are centred
    // on that height too.
    const double line = kLabelSize * kLineHeight * themeOf(this)->textScale;
    const double middle = kLabelTop + line / 2;
    const auto text = [&](double left, const QString &label) {
        painter.drawText(QRectF(left, kLabelTop, metrics.horizontalAdvance(label) + 1, line),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
    };
    painter.setFont(font);
    painter.setPen(m_color);

    const QRectF moon(0, middle - kMoon / 2, kMoon, kMoon);
    paintMoon(painter, moon, m_color, false);
    text(kMoon + kMarkGap, hourLabel(0));
    for (const int hour : {6, 18})
        text(hour / 24.0 * w - metrics.horizontalAdvance(hourLabel(hour)) / 2, hourLabel(hour));
    // Sun, gap and label are centred as one group: a label 20 wide makes 30, which on a 300-pixel
    // scale starts at 135 with the text at 145.
    const double noon = kSun + kMarkGap + metrics.horizontalAdvance(hourLabel(12));
    const double noonLeft = w / 2 - noon / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(velto(this).highlight);
    painter.drawEllipse(QRectF(noonLeft, middle - kSun / 2, kSun, kSun));
    painter.setPen(m_color);
    text(noonLeft + kSun + kMarkGap, hourLabel(12));
    const double midnight = metrics.horizontalAdvance(hourLabel(24));
    text(w - kMoon - kMarkGap - midnight, hourLabel(24));
    paintMoon(painter, QRectF(w - kMoon, middle - kMoon / 2, kMoon, kMoon), m_color, true);
}

} // namespace velto
