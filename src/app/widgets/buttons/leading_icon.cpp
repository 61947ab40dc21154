/*
 * Paints an optional icon and returns where the label starts: from 10, size 18 and gap 8 give 36.
 */
#include "leading_icon.h"

#include <QRectF>

namespace velto {

void LeadingIcon::set(Icon icon, int size)
{
    m_icon = icon;
    m_size = size;
}

double LeadingIcon::paint(QPainter &painter, double left, int lineHeight, const QColor &ink) const
{
    if (m_icon)
        paintIcon(painter, *m_icon, QRectF(left, (lineHeight - m_size) / 2.0, m_size, m_size), ink);
    return left + width();
}

} // namespace velto
