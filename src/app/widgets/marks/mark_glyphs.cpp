/*
 * Draws the cake and memo glyphs from coordinates given as fractions of the box's width, so they
 * scale to any size. paintMarkGlyph picks the glyph and its colour, and MarkGlyphView wraps it in
 * a square widget. Both painters restore the state they change.
 */
#include "mark_glyphs.h"

#include "theme/theme_scope.h"

#include <QPainter>

namespace velto {

double candleWidth(double side)
{
    // A side of 10 gives 1.2; a side of 5 is raised from 0.6 to 1, and one of 20 lowered from 2.4
    // to 2.2.
    return qBound(1.0, 0.12 * side, 2.2);
}

double memoLineWidth(double side)
{
    return qBound(1.1, 0.12 * side, 2.4);
}

void paintCakeGlyph(QPainter &painter, const QRectF &box, const QColor &color)
{
    const double w = box.width();
    // Both axes scale by the width, so the box has to be square for the glyph to fill it.
    const auto at = [&](double x, double y) { return box.topLeft() + QPointF(x * w, y * w); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(at(0.16, 0.52), QSizeF(0.68 * w, 0.32 * w)), 0.1 * w, 0.1 * w);
    painter.drawEllipse(at(0.5, 0.2), 0.09 * w, 0.09 * w);
    // Set only after the body and flame, which are filled without an outline. The round caps close
    // the gaps: at side 20 the candle's line ends at 10 but its cap reaches 11.1, into the body
    // that starts at 10.4.
    painter.setPen(QPen(color, candleWidth(w), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(at(0.5, 0.3), at(0.5, 0.5));
    painter.restore();
}

void paintMemoGlyph(QPainter &painter, const QRectF &box, const QColor &color)
{
    const double w = box.width();
    const auto at = [&](double x, double y) { return box.topLeft() + QPointF(x * w, y * w); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, memoLineWidth(w), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(at(0.2, 0.3), at(0.8, 0.3));
    painter.drawLine(at(0.2, 0.5), at(0.8, 0.5));
    // Ends at 0.548 of the side, where the lines above reach 0.8.
    painter.drawLine(at(0.2, 0.7), at(0.2 + 0.58 * 0.6, 0.7));
    painter.restore();
}

void paintMarkGlyph(QPainter &painter, MarkGlyph glyph, const QRectF &box, const VeltoColors &colors)
{
    if (glyph == MarkGlyph::cake)
        paintCakeGlyph(painter, box, colors.deepMaroon);
    else
        paintMemoGlyph(painter, box, colors.deepBrown);
}

MarkGlyphView::MarkGlyphView(MarkGlyph glyph, int size, QWidget *parent) : QWidget(parent), m_glyph(glyph)
{
    setFixedSize(size, size);
}

void MarkGlyphView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintMarkGlyph(painter, m_glyph, rect(), velto(this));
}

} // namespace velto
