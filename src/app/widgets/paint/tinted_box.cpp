/*
 * Fills the whole widget with one antialiased rounded rectangle, calling the stored colour
 * function anew in every paint, so that function must be callable whenever the widget can be
 * painted.
 */
#include "tinted_box.h"

#include <QPainter>

namespace velto {

TintedBox::TintedBox(std::function<QColor()> color, double radius, QWidget *parent)
    : QWidget(parent), m_color(std::move(color)), m_radius(radius)
{
}

void TintedBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color());
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

} // namespace velto
