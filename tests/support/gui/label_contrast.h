#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace velto::test {

// What WCAG asks of text, and of a graphic one must see to understand it (an icon, a mark, a ring).
inline constexpr double kReadableText = 4.5;
inline constexpr double kReadableGraphic = 3;

// How a label drawn in `ink` (opaque, as it shows on screen) stands out where a render shows it in
// `box`. What the label stands on is the colour most of the box shows; the label's strokes are the
// pixels of the ink, but for those of that ground colour which lie open to the box's edge. For each
// of them the pixel around it (three at most away) that stands furthest from the ink is what that
// bit of stroke is seen against, past the blend of its edge; the contrast with the median of them.
// 1 when nothing of the label shows: its ink is the colour it stands on and nothing sets it apart.
[[nodiscard]] double labelContrast(const QImage &render, const QRect &box, const QColor &ink);

// The same for a graphic (an icon, a mark, a ring), seen against what the box shows around it: the
// box takes in the graphic, or the edge of a filled one, and what lies around it, but not the glyph
// a mark may carry inside. Its strokes, thinner than a text's, seldom show the ink whole: a pixel is
// one of them where it lies on the blend of the ink with what it is seen against, at least half of
// the way to the ink; and the ink, not the blend, is what stands against it.
[[nodiscard]] double graphicContrast(const QImage &render, const QRect &box, const QColor &ink);

// Where the edge of a filled graphic drawn in `box` is measured, short of what it carries inside: a
// band across its top, from a little above the box to a little into it.
[[nodiscard]] inline QRect topEdgeOf(const QRect &box)
{
    return {box.left(), box.top() - 3, box.width(), 7};
}

// A label or a graphic of a render: its name, where it is drawn and its ink as it shows there.
struct ShownLabel {
    QString name;
    QRect box;
    QColor ink;
    bool graphic = false;

    // The contrast it shows in the render, as its kind is measured, and what its kind needs.
    [[nodiscard]] double contrastIn(const QImage &render) const
    {
        return graphic ? graphicContrast(render, box, ink) : labelContrast(render, box, ink);
    }
    [[nodiscard]] double needed() const { return graphic ? kReadableGraphic : kReadableText; }
};

} // namespace velto::test
