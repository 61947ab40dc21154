/*
 * Paints an antialiased rounded rectangle in the theme's card colour, read again at each paint,
 * and gives the same corner radius to the widget's rounded surface.
 */
#include "card_box.h"

#include "theme/theme_scope.h"
#include "widgets/desktop/rounded_surface.h"

#include <QPainter>

namespace velto {

CardBox::CardBox(double cornerRadius, QWidget *parent) : QWidget(parent), m_radius(cornerRadius)
{
    setRoundedSurface(this, cornerRadius);
}

void CardBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(themeOf(this)->cardColor);
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

} // namespace velto
