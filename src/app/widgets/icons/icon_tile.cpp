#include "icon_tile.h"

#include "theme/theme_scope.h"

#include <QPainter>

namespace velto {

IconTile::IconTile(Icon icon, int side, int iconSize, double radius, QWidget *parent)
    : QWidget(parent), m_icon(icon), m_iconSize(iconSize), m_radius(radius)
{
    setFixedSize(side, side);
}

void IconTile::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.accentSoft);
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    const double inset = (width() - m_iconSize) / 2.0;
    paintIcon(painter, m_icon, QRectF(rect()).adjusted(inset, inset, -inset, -inset), colors.accent);
}

} // namespace velto
