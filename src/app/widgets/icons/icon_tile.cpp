/*
 * Paints a rounded square of a fixed side with an icon centred on it, looking up both colours in
 * the widget's theme at each paint.
 */
#include "icon_tile.h"

#include "theme/theme_scope.h"

#include <QPainter>

namespace velto {

IconTile::IconTile(Icon icon, int side, int iconSize, double radius, QWidget *parent)
    : IconTile(icon, side, iconSize, radius, {}, parent)
{
}

IconTile::IconTile(Icon icon, int side, int iconSize, double radius, Look look, QWidget *parent)
    : QWidget(parent), m_icon(icon), m_iconSize(iconSize), m_radius(radius), m_look(look)
{
    setFixedSize(side, side);
}

void IconTile::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_look.fill.resolve(theme));
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    // Half the spare room goes on each side: a 40 pixel tile with a 24 pixel icon gives an inset
    // of 8.
    const double inset = (width() - m_iconSize) / 2.0;
    paintIcon(painter, m_icon, QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_look.ink.resolve(theme));
}

} // namespace velto
