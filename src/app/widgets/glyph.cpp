/*
 * Builds the glyphs from vector shapes in a 24 by 24 coordinate system. `paintGlyph` maps that
 * grid onto the box, and the helpers return paths or draw strokes in grid units, so their numbers
 * do not depend on the final size. Outlined variants stroke the paths with the pen; filled ones
 * paint them without it, with details cut out by subtraction or the odd-even rule. The paths are
 * built anew on each call.
 */
#include "glyph.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {

constexpr double kGrid = 24;
// In grid units, so it grows with the box: 3.6 pixels in a box of 48.
constexpr double kStroke = 1.8;

QPainterPath calendarBody()
{
    QPainterPath body;
    body.addRoundedRect(QRectF(3, 5, 18, 16), 2.5, 2.5);
    return body;
}

// The two binder rings on top of the calendar.
void drawRings(QPainter &painter)
{
    painter.drawLine(QPointF(8, 3), QPointF(8, 7));
    painter.drawLine(QPointF(16, 3), QPointF(16, 7));
}

QPainterPath calendarFilled()
{
    QPainterPath path = calendarBody();
    // A point inside both the page and a cell counts as outside under this rule, which makes the
    // cells holes. The cells must not overlap, or the shared part would be filled again: the
    // columns end at 9, 13.25 and 17.5, the next ones starting at 10.75 and 15.
    path.setFillRule(Qt::OddEvenFill);
    // Day cells cut out of the page.
    for (const double x : {6.5, 10.75, 15.0}) {
        path.addRect(QRectF(x, 11.5, 2.5, 2.5));
        path.addRect(QRectF(x, 15.75, 2.5, 2.5));
    }
    return path;
}

QPainterPath person(QPointF head, double headRadius, QRectF shoulders)
{
    QPainterPath path;
    path.addEllipse(head, headRadius, headRadius);
    path.moveTo(shoulders.left(), shoulders.bottom());
    // The ellipse is twice as high as the shoulders, so only its upper half shows: shoulders from
    // y 14 to 20 use an ellipse from 14 to 26, whose middle is the bottom edge. The sweep of -180
    // runs from the left end over the top to the right.
    path.arcTo(QRectF(shoulders.left(), shoulders.top(), shoulders.width(), shoulders.height() * 2), 180, -180);
    path.closeSubpath();
    return path;
}

QPainterPath people()
{
    // United, because the shoulders overlap between x 13.5 and 15.5 and would show each other's
    // outline when stroked.
    return person({9, 8}, 3.3, QRectF(2.5, 14, 13, 6)).united(person({16.5, 9}, 2.6, QRectF(13.5, 15, 8, 5)));
}

QPainterPath cameraBody()
{
    QPainterPath body;
    body.addRoundedRect(QRectF(2, 8, 17, 13), 2.5, 2.5);
    QPainterPath bump;
    // Reaches down to y 9.5, past the body's top at 8, so that the union leaves no seam.
    bump.addRoundedRect(QRectF(6.5, 5.5, 7, 4), 1.2, 1.2);
    return body.united(bump);
}

QPainterPath lens()
{
    QPainterPath path;
    path.addEllipse(QPointF(10.5, 14.5), 3.6, 3.6);
    return path;
}

void drawPlus(QPainter &painter)
{
    painter.drawLine(QPointF(20, 1.5), QPointF(20, 8.5));
    painter.drawLine(QPointF(16.5, 5), QPointF(23.5, 5));
}

QPainterPath chatBubble()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(3, 4, 18, 13), 3.5, 3.5);
    QPainterPath tail;
    // Starts one unit above the bubble's bottom edge at 17, so that the two merge into one
    // outline.
    tail.moveTo(7, 16);
    tail.lineTo(7, 21);
    tail.lineTo(12.5, 16);
    tail.closeSubpath();
    return path.united(tail);
}

QPainterPath gear()
{
    QPainterPath path;
    path.addEllipse(QPointF(12, 12), 7, 7);
    for (int tooth = 0; tooth < 8; ++tooth) {
        QPainterPath bar;
        // A tooth pointing up from the origin, from radius 5 to 10; its inner 2 units sink into
        // the disc of radius 7.
        bar.addRoundedRect(QRectF(-1.9, -10, 3.8, 5), 0.8, 0.8);
        QTransform turn;
        turn.translate(12, 12);
        // Though written second, the rotation applies first: the tooth turns about the origin and
        // is then moved to the centre. Eight steps of 45 degrees close the circle.
        turn.rotate(tooth * 45.0);
        path = path.united(turn.map(bar));
    }
    return path;
}

QPainterPath gearHole()
{
    QPainterPath path;
    path.addEllipse(QPointF(12, 12), 3.2, 3.2);
    return path;
}

QPainterPath chevrons(bool left)
{
    QPainterPath path;
    for (const double tip : {6.5, 12.5}) {
        // The right-pointing pair mirrors the left one on the grid: a tip at 6.5 with its back at
        // 12.5 becomes a tip at 17.5 with its back at 11.5.
        const double x = left ? tip : kGrid - tip;
        const double back = left ? x + 6 : x - 6;
        path.moveTo(back, 6);
        path.lineTo(x, 12);
        path.lineTo(back, 18);
    }
    return path;
}

} // namespace

void paintGlyph(QPainter &painter, Glyph glyph, const QRectF &box, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    // Width and height scale separately, so a box that is not square stretches the glyph.
    painter.scale(box.width() / kGrid, box.height() / kGrid);
    const QPen line(color, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    // Restores the line pen afterwards, since the rings and the plus are stroked after a fill.
    const auto fill = [&](const QPainterPath &path) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPath(path);
        painter.restore();
    };

    switch (glyph) {
    case Glyph::calendar:
        painter.drawPath(calendarBody());
        painter.drawLine(QPointF(3, 10), QPointF(21, 10));
        drawRings(painter);
        break;
    case Glyph::calendarFilled:
        fill(calendarFilled());
        drawRings(painter);
        break;
    case Glyph::people:
        painter.drawPath(people());
        break;
    case Glyph::peopleFilled:
        fill(people());
        break;
    case Glyph::addPhoto:
        painter.drawPath(cameraBody());
        painter.drawPath(lens());
        drawPlus(painter);
        break;
    case Glyph::addPhotoFilled:
        fill(cameraBody().subtracted(lens()));
        drawPlus(painter);
        break;
    case Glyph::chatBubble:
        painter.drawPath(chatBubble());
        break;
    case Glyph::chatBubbleFilled:
        fill(chatBubble());
        break;
    case Glyph::settings:
        painter.drawPath(gear());
        painter.drawPath(gearHole());
        break;
    case Glyph::settingsFilled:
        // The hole is taken out rather than painted over, so whatever lies behind the glyph shows
        // through.
        fill(gear().subtracted(gearHole()));
        break;
    case Glyph::doubleArrowLeft:
    case Glyph::doubleArrowRight:
        painter.drawPath(chevrons(glyph == Glyph::doubleArrowLeft));
        break;
    }
    painter.restore();
}

} // namespace velto
