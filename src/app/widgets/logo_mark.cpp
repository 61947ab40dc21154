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
    const double h = area.height();
    const double radius = h / 2;
    QPainterPath left;
    left.addEllipse(QPointF(area.left() + radius, area.top() + radius), radius, radius);
    QPainterPath right;
    right.addEllipse(QPointF(area.right() - radius, area.top() + radius), radius, radius);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(left, gold);
    painter.fillPath(right, blue);
    painter.fillPath(left.intersected(right), kLensColor);
    painter.restore();
}

} // namespace velto
