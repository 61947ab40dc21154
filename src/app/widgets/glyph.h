#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace velto {

// The program's icons, drawn in code on a 24-unit grid so that they stay sharp at any size and
// take any colour. Outlined glyphs mark what is not selected, filled ones what is.
enum class Glyph {
    calendar,
    calendarFilled,
    people,
    peopleFilled,
    addPhoto,
    addPhotoFilled,
    chatBubble,
    chatBubbleFilled,
    settings,
    settingsFilled,
    doubleArrowLeft,
    doubleArrowRight,
};

// Draws the glyph to fill the square `box`.
void paintGlyph(QPainter &painter, Glyph glyph, const QRectF &box, const QColor &color);

} // namespace velto
