/*
 * Paints one glyph across a fixed square, resolving its colour against the widget's theme at each
 * paint.
 */
#include "glyph_view.h"

#include "theme/theme_scope.h"

#include <QPainter>

namespace velto {

GlyphView::GlyphView(Glyph glyph, int size, ThemeColor color, QWidget *parent)
    : QWidget(parent), m_glyph(glyph), m_color(color)
{
    setFixedSize(size, size);
}

void GlyphView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintGlyph(painter, m_glyph, rect(), m_color.resolve(*themeOf(this)));
}

} // namespace velto
