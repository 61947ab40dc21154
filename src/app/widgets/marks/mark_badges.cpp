/*
 * Paints a day mark's glyph on a disc or a rounded tile. MarkShape does all the drawing, and its
 * subclasses choose the glyph and the shape and answer ringColor. Colours are read from the theme
 * at each call instead of being stored, apart from a ring given to MemoBadge.
 */
#include "mark_badges.h"

#include "theme/theme_scope.h"

#include <QPainter>
#include <QtMath>

namespace velto {

namespace {
constexpr double kRingWidth = 2;
// This and the glyph sides are fractions of the mark's size, while the ring's width stays the same
// at every size.
constexpr double kTileRadius = 0.34;
constexpr double kGlyphOnDisc = 0.78;
constexpr double kGlyphOnTile = 0.74;
} // namespace

MarkShape::MarkShape(MarkGlyph glyph, Shape shape, double size, QWidget *parent)
    : QWidget(parent), m_glyph(glyph), m_shape(shape), m_size(size)
{
    // A fractional size gets a whole-pixel widget that holds it: 22.5 makes 23, and the mark is
    // painted 22.5 wide from the top left.
    setFixedSize(qCeil(size), qCeil(size));
}

QColor MarkShape::haloInk() const
{
    // A rim, where a disc has one, is what meets the picture.
    return ringColor().value_or(fill());
}

QColor MarkShape::fill() const
{
    return velto(this).*(m_glyph == MarkGlyph::cake ? &VeltoColors::birthday : &VeltoColors::memo);
}

void MarkShape::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    const QRectF box(0, 0, m_size, m_size);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill());
    if (m_shape == Shape::tile) {
        painter.drawRoundedRect(box, kTileRadius * m_size, kTileRadius * m_size);
    } else {
        painter.drawEllipse(box);
        if (const std::optional<QColor> ring = ringColor()) {
            painter.setPen(QPen(*ring, kRingWidth));
            painter.setBrush(Qt::NoBrush);
            // A pen straddles its outline, so half its width is taken off to keep the ring inside
            // the box. On a disc of 24 the ring covers radii 10 to 12.
            const double inset = kRingWidth / 2;
            painter.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
        }
    }
    const double side = (m_shape == Shape::disc ? kGlyphOnDisc : kGlyphOnTile) * m_size;
    // Centres the glyph: on a disc of 24 its side is 18.72, set in 2.64 from each edge.
    const QRectF glyph((m_size - side) / 2, (m_size - side) / 2, side, side);
    paintMarkGlyph(painter, m_glyph, glyph, colors);
}

BirthdayBadge::BirthdayBadge(double size, QWidget *parent) : MarkShape(MarkGlyph::cake, Shape::disc, size, parent) {}

std::optional<QColor> BirthdayBadge::ringColor() const
{
    return themeOf(this)->scaffoldBackground;
}

BirthdayTile::BirthdayTile(double size, QWidget *parent) : MarkShape(MarkGlyph::cake, Shape::tile, size, parent) {}

MemoBadge::MemoBadge(double size, std::optional<QColor> ring, QWidget *parent)
    : MarkShape(MarkGlyph::memo, Shape::disc, size, parent), m_ring(std::move(ring))
{
}

void MemoBadge::setRingColor(const std::optional<QColor> &ring)
{
    if (ring == m_ring)
        return;
    m_ring = ring;
    update();
}

std::optional<QColor> MemoBadge::ringColor() const
{
    // Without a ring of its own the badge takes the background of the theme in force at the call.
    return m_ring.value_or(themeOf(this)->scaffoldBackground);
}

MemoTile::MemoTile(double size, QWidget *parent) : MarkShape(MarkGlyph::memo, Shape::tile, size, parent) {}

} // namespace velto
