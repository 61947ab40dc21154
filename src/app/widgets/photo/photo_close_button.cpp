/*
 * Paints a fixed-size button in layers: the dark disc, the press states clipped to its shape, then
 * the white cross.
 */
#include "widgets/photo/photo_close_button.h"

#include "widgets/icons/icon.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
// Fixed by the design: the disc must read over light and dark pictures alike.
constexpr QColor kDisc{0, 0, 0, 153};
} // namespace

PhotoCloseButton::PhotoCloseButton(int side, int iconSize, const QString &tooltip, QWidget *parent)
    : Pressable(parent), m_side(side), m_iconSize(iconSize)
{
    setFixedSize(side, side);
    setToolTip(tooltip);
    // The button draws no text, so the tooltip also serves as its name for screen readers.
    setAccessibleName(tooltip);
}

void PhotoCloseButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(QRectF(rect()));
    painter.fillPath(disc, kDisc);
    paintStates(painter, disc, Qt::white);
    const QRectF icon(QPointF(), QSizeF(m_iconSize, m_iconSize));
    // Moves the icon's centre onto the button's: for a side of 32 and an icon of 16, from (8, 8)
    // to (16, 16).
    paintIcon(painter, Icon::close, icon.translated(QRectF(rect()).center() - icon.center()), Qt::white);
}

} // namespace velto
