#pragma once

#include "theme/velto_colors.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace velto {

// The line widths of the two day marks' glyphs at a side of `side` pixels: 0.12 of the side,
// kept within what stays legible small and light large.
[[nodiscard]] double candleWidth(double side);
[[nodiscard]] double memoLineWidth(double side);

// The birthday cake: a body, a candle and its flame, filling the square `box`.
void paintCakeGlyph(QPainter &painter, const QRectF &box, const QColor &color);
// The day memo: three lines, the last one shorter, filling the square `box`.
void paintMemoGlyph(QPainter &painter, const QRectF &box, const QColor &color);

// Which day mark a glyph draws.
enum class MarkGlyph { cake, memo };

// The mark's glyph in its colour of the set: the cake in deep maroon, the memo in deep brown.
void paintMarkGlyph(QPainter &painter, MarkGlyph glyph, const QRectF &box, const VeltoColors &colors);

// A day mark's glyph alone, `size` pixels square.
class MarkGlyphView : public QWidget
{
    Q_OBJECT

public:
    MarkGlyphView(MarkGlyph glyph, int size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MarkGlyph m_glyph;
};

class BirthdayGlyph : public MarkGlyphView
{
    Q_OBJECT

public:
    explicit BirthdayGlyph(int size, QWidget *parent = nullptr) : MarkGlyphView(MarkGlyph::cake, size, parent) {}
};

class MemoGlyph : public MarkGlyphView
{
    Q_OBJECT

public:
    explicit MemoGlyph(int size, QWidget *parent = nullptr) : MarkGlyphView(MarkGlyph::memo, size, parent) {}
};

} // namespace velto
