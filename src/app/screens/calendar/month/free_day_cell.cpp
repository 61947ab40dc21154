/*
 * Draws one day of the free-day search as a numbered circle. setData stores the day with its
 * flags, names the cell and asks for a repaint. Painting turns the flags into one look and the
 * look into theme colours and a weight, then draws rings, disc and number from back to front. No
 * colour is kept between paints, so each paint goes by the theme in force.
 */
#include "free_day_cell.h"

#include "models/day_photo.h"
#include "models/korean_format.h"
#include "theme/theme_scope.h"
#include "theme/velto_text.h"
#include "widgets/photo/photo_label.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kNumberSize = 14;
// Leaves room for the outer ring: it reaches 3.5 beyond the circle, so it starts 0.5 below the
// cell's top edge.
constexpr double kWideTop = 4;
// The two rings around a selected free day, drawn outermost first.
constexpr double kInnerRing = 2;
constexpr double kOuterRing = 3.5;

// The colours and weight of one look; without a fill no disc is drawn and the number stands alone.
struct Paint {
    std::optional<QColor> fill;
    QColor ink;
    QFont::Weight weight;
};

[[nodiscard]] Paint paintFor(FreeCellLook look, const AppTheme &theme)
{
    const QColor onSurface = theme.colorScheme.onSurface;
    const VeltoColors &colors = theme.velto;
    switch (look) {
    case FreeCellLook::past:
        return {std::nullopt, withOpacity(onSurface, 0.35), QFont::Normal};
    case FreeCellLook::selectedFree:
        return {colors.highlight, colors.freeInk, QFont::ExtraBold};
    case FreeCellLook::selected:
        return {theme.colorScheme.primary, theme.colorScheme.onPrimary, QFont::Bold};
    case FreeCellLook::today:
        return {withOpacity(colors.secondaryAccent, 0.18), onSurface, QFont::Bold};
    case FreeCellLook::free:
        return {colors.freeFill, colors.freeInk, QFont::Bold};
    case FreeCellLook::plain:
        break;
    }
    return {std::nullopt, onSurface, QFont::Normal};
}

} // namespace

FreeDayCell::FreeDayCell(FreeDayCellData cell, QWidget *parent) : QWidget(parent)
{
    setData(std::move(cell));
}

void FreeDayCell::setData(FreeDayCellData cell)
{
    // From here on the day must be read from m_data, since `cell` has been moved from.
    m_data = std::move(cell);
    setObjectName(u"free-cell-"_s + dayKey(m_data.day));
    setAccessibleName(koreanDate(m_data.day, u"M월 d일 EEEE"));
    update();
}

FreeCellLook FreeDayCell::look() const
{
    return freeCellLook(m_data.isPast, m_data.isSelected, m_data.isFree, m_data.isToday);
}

QRectF FreeDayCell::circle() const
{
    const double side = m_data.wide ? wideCircle : narrowCircle;
    // The wide circle hangs at a fixed distance from the top, whatever the cell's height; the
    // narrow one is centred, so a height of 52 puts it at 7.
    const double top = m_data.wide ? kWideTop : (height() - side) / 2;
    return {(width() - side) / 2, top, side, side};
}

void FreeDayCell::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const FreeCellLook shown = look();
    // Left changeable because freeCellLook tests past before selected: the look alone cannot tell
    // a selected past day from another past day, so the flag is asked below.
    Paint paint = paintFor(shown, *theme);
    // A past day that is selected keeps a faint disc.
    if (shown == FreeCellLook::past && m_data.isSelected)
        paint.fill = withOpacity(theme->colorScheme.onSurface, 0.08);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF disc = circle();
    // Each smaller disc covers the middle of the one before, which leaves a highlight ring 1.5
    // wide and a gap 2 wide in the background colour around the day's own disc. Another order
    // would hide the inner parts.
    if (shown == FreeCellLook::selectedFree) {
        painter.setBrush(theme->velto.highlight);
        painter.drawEllipse(disc.adjusted(-kOuterRing, -kOuterRing, kOuterRing, kOuterRing));
        painter.setBrush(theme->scaffoldBackground);
        painter.drawEllipse(disc.adjusted(-kInnerRing, -kInnerRing, kInnerRing, kInnerRing));
    }
    if (paint.fill) {
        painter.setBrush(*paint.fill);
        painter.drawEllipse(disc);
    }
    // Gets the fill as changed above, so the label is told of the disc really painted under it.
    paintLabel(painter, *this, disc, Qt::AlignCenter, QString::number(m_data.day.day()),
               veltoText(this, paint.ink, kNumberSize, {.fontWeight = paint.weight}).toFont(theme->textScale),
               paint.ink, {}, paint.fill);
}

} // namespace velto
