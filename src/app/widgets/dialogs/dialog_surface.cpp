/*
 * Paints the theme's surface colour as a rounded box, and marks the widget with the same radius
 * for the controls that stand in it.
 */
#include "dialog_surface.h"

#include "theme/theme_scope.h"
#include "widgets/desktop/accessible_role.h"
#include "widgets/desktop/rounded_surface.h"

#include <QPainter>

namespace velto {

DialogSurface::DialogSurface(QWidget *parent) : QWidget(parent)
{
    setAccessibleRole(this, QAccessible::Dialog);
    setRoundedSurface(this, m_radius);
}

void DialogSurface::setCornerRadius(double radius)
{
    m_radius = radius;
    // The mark changes with the painted radius, or the controls' looks would be cut to other
    // corners than those drawn.
    setRoundedSurface(this, radius);
    update();
}

void DialogSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(themeOf(this)->colorScheme.surface);
    painter.drawRoundedRect(rect(), m_radius, m_radius);
}

} // namespace velto
