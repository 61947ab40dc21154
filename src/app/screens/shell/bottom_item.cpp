#include "bottom_item.h"

#include "nav_tab_icons.h"
#include "theme/theme_scope.h"
#include "widgets/paint/color_math.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
constexpr int kGlyph = 24;
constexpr int kLabelGap = 4;
// The pill behind the glyph that shows hover, press and keyboard focus.
constexpr QMarginsF kIndicator{16, 4, 16, 4};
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
    const QColor stated = isSelected() ? theme->colorScheme.secondary : withOpacity(theme->colorScheme.onSurface, 0.55);
    // Blended onto the bar's surface here: translucent glyph strokes cost the first frame Qt's fill threads.
    const QColor ink = alphaBlend(stated, theme->colorScheme.surface);
    QPainter painter(this);
    const QRectF glyph = glyphBox();
    QPainterPath indicator;
    const QRectF pill = glyph.marginsAdded(kIndicator);
    indicator.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    paintStates(painter, indicator, stated);
    paintIcon(painter, navTabIcon(tab(), isSelected()), glyph, ink);
    painter.setFont(labelFont());
    painter.setPen(ink);
    const QRectF label(0, glyph.bottom() + kLabelGap, width(), painter.fontMetrics().height());
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                     painter.fontMetrics().elidedText(tab().label(), Qt::ElideRight, width()));
}

} // namespace velto
