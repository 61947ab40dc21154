/*
 * Lays out and paints a row of marks with their names, breaking it into lines as the width asks.
 * The flags from setContent() decide through items() what is shown. Both heightForWidth() and
 * paintEvent() take their positions from arrange(), so the height a layout reserves matches the
 * lines drawn.
 */
#include "gauge_legend.h"

#include "gauge_scale.h"
#include "theme/theme_scope.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kItemGap = 14;
constexpr double kRunGap = 4;
constexpr QSizeF kMark(16, 8);
constexpr double kMarkGap = 5;
constexpr double kSwatchRadius = 4;
constexpr double kDotRadius = 1.25;
} // namespace

GaugeLegend::GaugeLegend(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"gauge-legend"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void GaugeLegend::setContent(const QColor &color, bool busy, bool marker)
{
    if (color == m_color && busy == m_busy && marker == m_marker)
        return;
    m_color = color;
    m_busy = busy;
    m_marker = marker;
    QStringList names;
    // The spoken name lists just the items shown, in their order.
    for (const Item &item : items())
        names.append(item.text);
    setAccessibleName(names.join(u", "));
    // Other items may need another number of lines, so the layout has to ask for the height again;
    // a repaint alone would keep the old one.
    updateGeometry();
    update();
}

QList<GaugeLegend::Item> GaugeLegend::items() const
{
    // The order here is the order on screen. The free item is in each list, so the list is never
    // empty.
    QList<Item> shown{{Mark::free, u"함께 비는 시간"_s}};
    if (m_busy)
        shown.append({Mark::busy, u"누군가 일정 있음"_s});
    if (m_marker)
        shown.append({Mark::plan, u"약속 시간"_s});
    return shown;
}

double GaugeLegend::itemWidth(const Item &item) const
{
    return kMark.width() + kMarkGap + QFontMetricsF(GaugeScale::labelFont(this)).horizontalAdvance(item.text);
}

std::pair<QList<QPointF>, double> GaugeLegend::arrange(double width) const
{
    const double line = QFontMetricsF(GaugeScale::labelFont(this)).height();
    QList<QPointF> corners;
    double x = 0;
    double y = 0;
    for (const Item &item : items()) {
        const double w = itemWidth(item);
        // An item that is first on its line stays there even when too wide, which avoids an empty
        // line above it. At a width of 200, items of 81 and 101 share a line (81 + 14 + 101 =
        // 196), and a third of 90 starts the next.
        if (x > 0 && x + w > width) {
            x = 0;
            y += line + kRunGap;
        }
        corners.append({x, y});
        x += w + kItemGap;
    }
    // y is the top of the last line, so its height is added: lines of 15 give 15 for one and 34
    // for two.
    return {corners, y + line};
}

int GaugeLegend::heightForWidth(int width) const
{
    return qCeil(arrange(width).second);
}

QSize GaugeLegend::sizeHint() const
{
    double width = 0;
    for (const Item &item : items())
        width += itemWidth(item) + kItemGap;
    // Each item was counted with a gap after it, and the last has none. At the largest width
    // nothing wraps, so the height is that of one line.
    return {qCeil(width - kItemGap), heightForWidth(QWIDGETSIZE_MAX)};
}

void GaugeLegend::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    const QFont font = GaugeScale::labelFont(this);
    const double line = QFontMetricsF(font).height();
    const QList<Item> shown = items();
    // Corners and items are matched by index, which holds because arrange() walks the same
    // items().
    const QList<QPointF> corners = arrange(width()).first;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    for (qsizetype index = 0; index < shown.size(); ++index) {
        // Centres the 8 pixel mark in the line: 3.5 down in a line of 15.
        const QRectF mark(corners[index] + QPointF(0, (line - kMark.height()) / 2), kMark);
        painter.setPen(Qt::NoPen);
        switch (shown[index].mark) {
        case Mark::free:
        case Mark::plan:
            painter.setBrush(shown[index].mark == Mark::free ? colors.highlight : colors.accent);
            painter.drawRoundedRect(mark, kSwatchRadius, kSwatchRadius);
            break;
        case Mark::busy:
            painter.setBrush(colors.busyDot);
            // Centres 6 apart, placed evenly about the middle of the 16 pixel mark.
            for (const double x : {2.0, 8.0, 14.0})
                painter.drawEllipse(QPointF(mark.left() + x, mark.center().y()), kDotRadius, kDotRadius);
            break;
        }
        // The marks are filled without a pen, so the text needs its own set again for each item.
        painter.setPen(m_color);
        const double left = mark.right() + kMarkGap;
        painter.drawText(QRectF(left, corners[index].y(), width() - left, line), Qt::AlignLeft | Qt::AlignVCenter,
                         shown[index].text);
    }
}

} // namespace velto
