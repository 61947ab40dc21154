/*
 * Measures and paints a reaction in two ways: check as an icon, the other kinds as shaped text.
 * Both free functions choose the branch by the same test and use the same font, so a box made from
 * reactionGlyphSize() fits what paintReactionGlyph() draws. The widget merely passes its kind and
 * size to them.
 */
#include "reaction_glyph.h"

#include "theme/theme_scope.h"
#include "theme/velto_text.h"
#include "widgets/icons/icon.h"
#include "widgets/paint/line_shaper.h"

#include <QPainter>
#include <QtMath>

namespace velto {

namespace {

constexpr double kLineHeight = 1.1;
constexpr double kIconGrowth = 2;

[[nodiscard]] QFont glyphFont(const QWidget &widget, double size)
{
    // The theme's text scale enters here, so text glyphs grow with it while the check icon, sized
    // from `size` alone, does not.
    return veltoText(&widget, {}, size, {.height = kLineHeight}).toFont(themeOf(&widget)->textScale);
}

} // namespace

QSizeF reactionGlyphSize(const QWidget &widget, ReactionKind kind, double size)
{
    if (kind == ReactionKind::check)
        return {size + kIconGrowth, size + kIconGrowth};
    const LineShaper shaper(glyphFont(widget, size));
    return {shaper.advance(kind.glyph()), shaper.metrics().height() * kLineHeight};
}

void paintReactionGlyph(QPainter &painter, const QWidget &widget, ReactionKind kind, double size, const QRectF &box)
{
    if (kind == ReactionKind::check) {
        const double side = size + kIconGrowth;
        const QRectF icon(box.center() - QPointF(side, side) / 2, QSizeF(side, side));
        paintIcon(painter, Icon::checkCircleFilled, icon, velto(&widget).markBlue);
        return;
    }
    // The heart asks for its emoji look: the shaper draws it in the emoji font, where Qt's fallback
    // took a text font's heart.
    const LineShaper shaper(glyphFont(widget, size));
    const ShapedLine glyph = shaper.shaped(kind.glyph());
    const QFontMetricsF &metrics = shaper.metrics();
    // Centres ascent and descent together, not the baseline: with a centre at y = 13, ascent 12
    // and descent 4, the baseline is 17 and the text spans 5 to 21.
    const QPointF baseline(box.center().x() - glyph.width() / 2,
                           box.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    // Callers go on painting with the same painter, so the pen is put back.
    painter.save();
    painter.setPen(themeOf(&widget)->colorScheme.onSurface);
    glyph.draw(painter, baseline);
    painter.restore();
}

ReactionGlyph::ReactionGlyph(ReactionKind kind, double size, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize ReactionGlyph::sizeHint() const
{
    const QSizeF size = reactionGlyphSize(*this, m_kind, m_size);
    // Rounded up, so that a fractional size is not cut off at the edge.
    return {qCeil(size.width()), qCeil(size.height())};
}

void ReactionGlyph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintReactionGlyph(painter, *this, m_kind, m_size, rect());
}

} // namespace velto
