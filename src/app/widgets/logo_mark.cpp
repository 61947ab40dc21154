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
    const double h = height();
    const double w = width();
    QPainterPath left;
    left.addEllipse(QPointF(h / 2, h / 2), h / 2, h / 2);
    QPainterPath right;
    right.addEllipse(QPointF(w - h / 2, h / 2), h / 2, h / 2);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(left, colors.markGold);
    painter.fillPath(right, colors.markBlue);
    painter.fillPath(left.intersected(right), kLensColor);
}

} // namespace velto
