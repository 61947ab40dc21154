#pragma once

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

// The cake glyph alone, `size` pixels square, in the colour set's deep maroon.
class BirthdayGlyph : public QWidget
{
    Q_OBJECT

public:
    explicit BirthdayGlyph(int size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The memo glyph alone, `size` pixels square, in the colour set's deep brown.
class MemoGlyph : public QWidget
{
    Q_OBJECT

public:
    explicit MemoGlyph(int size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
