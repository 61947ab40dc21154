/*
 * Paints a filled, optionally outlined rounded box, resolving its colours against the widget's
 * theme at each paint, over a surface rounded to the same radius.
 */
#include "panel.h"

#include "theme/theme_scope.h"
#include "widgets/desktop/rounded_surface.h"

#include <QPainter>

namespace velto {

Panel::Panel(Look look, QWidget *parent) : QWidget(parent), m_look(look)
{
    setRoundedSurface(this, look.radius);
}

void Panel::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen straddles its path: moving in by half its width, 1 for a border of 2, keeps the
    // outline inside the widget.
    const double half = m_look.border ? m_look.borderWidth / 2 : 0;
    if (m_look.border)
        painter.setPen(QPen(m_look.border->resolve(theme), m_look.borderWidth));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(m_look.fill.resolve(theme));
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), m_look.radius, m_look.radius);
}

} // namespace velto
