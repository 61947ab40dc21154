#include "bottom_item.h"

#include "nav_tab_icons.h"
#include "theme/theme_scope.h"
#include "unread_badge.h"

#include <QFontMetrics>
#include <QPainter>

namespace velto {

namespace {
constexpr int kGlyph = 24;
constexpr int kLabelGap = 4;
} // namespace

QFont BottomItem::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    return theme->font(theme->textTheme.labelSmall);
}

QRectF BottomItem::glyphBox() const
{
    // Glyph and label centred together in the cell.
    const int content = kGlyph + kLabelGap + QFontMetrics(labelFont()).height();
    return {(width() - kGlyph) / 2.0, (height() - content) / 2.0, kGlyph, kGlyph};
}

void BottomItem::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QColor ink = isSelected() ? theme->colorScheme.secondary : withOpacity(theme->colorScheme.onSurface, 0.55);
    QPainter painter(this);
    const QRectF glyph = glyphBox();
    paintIcon(painter, navTabIcon(tab(), isSelected()), glyph, ink);
    painter.setFont(labelFont());
    painter.setPen(ink);
    const QRectF label(0, glyph.bottom() + kLabelGap, width(), painter.fontMetrics().height());
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                     painter.fontMetrics().elidedText(tab().label(), Qt::ElideRight, width()));
}

void BottomItem::placeBadge()
{
    UnreadBadge *const shown = badge();
    if (shown == nullptr)
        return;
    // Over the glyph's top right corner.
    const QRectF glyph = glyphBox();
    shown->move(static_cast<int>(glyph.right() - shown->height() / 2.0),
                static_cast<int>(glyph.top() - shown->height() / 2.0));
}

} // namespace velto
