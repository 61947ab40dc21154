/*
 * Draws two overlapping discs and their common lens. The widget's paintEvent passes its theme
 * colours to paint, which turns a rectangle into two centres and a radius for paintDiscs. Both are
 * static, so they draw on any painter without a widget.
 */
#include "logo_mark.h"

#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace velto {

namespace {
const QColor kLensColor = QColor::fromRgba(0xFFF2B58A);
} // namespace

LogoMark::LogoMark(int size, QWidget *parent) : QWidget(parent)
{
    setFixedSize(static_cast<int>(std::lround(size * 1.5)), size);
}

void LogoMark::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    QPainter painter(this);
    paint(painter, rect(), colors.markGold, colors.markBlue);
}

void LogoMark::paint(QPainter &painter, const QRectF &area, const QColor &gold, const QColor &blue)
{
    const double radius = area.height() / 2;
    const double y = area.top() + radius;
    // Each disc touches one end of the area: at 36 by 24 the radius is 12 and the centres lie 12
    // and 24 from the left.
    paintDiscs(painter, QPointF(area.left() + radius, y), QPointF(area.right() - radius, y), radius, gold, blue);
}

void LogoMark::paintDiscs(QPainter &painter, QPointF goldCentre, QPointF blueCentre, double radius, const QColor &gold,
                          const QColor &blue)
{
    QPainterPath left;
    left.addEllipse(goldCentre, radius, radius);
    QPainterPath right;
    right.addEllipse(blueCentre, radius, radius);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(left, gold);
    painter.fillPath(right, blue);
    // Filled last to cover both discs, in a fixed colour whatever gold and blue are.
    painter.fillPath(left.intersected(right), kLensColor);
    painter.restore();
}

} // namespace velto
