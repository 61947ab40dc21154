/*
 * Paints the icon-and-label block and the rounded card background that photo widgets share. The
 * label function works on a painter the caller has already opened and leaves its own font and pen
 * set on it, while the card opens a painter for itself.
 */
#include "photo_view_paint.h"

#include "theme/theme_scope.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace velto {

void paintIconOverLabel(QPainter &painter, const QRectF &box, Icon icon, double iconSize, double gap, const QFont &font,
                        const QString &label, const QColor &ink)
{
    const QFontMetricsF metrics(font);
    const double line = metrics.height();
    // Icon, gap and text line are centred as one block: in a box 100 high, 24 + 6 + 20 makes 50,
    // so the icon starts 25 below the top.
    const double top = box.top() + (box.height() - (iconSize + gap + line)) / 2;
    paintIcon(painter, icon, QRectF(box.left() + (box.width() - iconSize) / 2, top, iconSize, iconSize), ink);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(box.left(), top + iconSize + gap, box.width(), line), Qt::AlignCenter | Qt::TextSingleLine,
                     metrics.elidedText(label, Qt::ElideRight, box.width()));
}

void PhotoCard::paintEvent(QPaintEvent *)
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, themeOf(this)->cardColor);
}

} // namespace velto
