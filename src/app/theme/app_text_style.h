#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

namespace velto {

struct TextShadow {
    QColor color;
    QPointF offset;
    double blurRadius = 0;
    // The strokes grown by this much before the blur: a halo the text stands on, not only a shade.
    double spread = 0;

    friend bool operator==(const TextShadow &, const TextShadow &) = default;
};

// How a text is drawn. Sizes are logical pixels before the text scale; what is left empty comes
// from the surrounding font.
struct AppTextStyle {
    QString family; // the program's family name ("GowunBatang"), not the file's
    std::optional<double> size;
    std::optional<QFont::Weight> weight;
    std::optional<double> height; // line height as a multiple of the size
    QColor color;
    QList<TextShadow> shadows;
    // Equal-width figures wanted. Qt 6.4 has no way to pass the "tnum" feature to the shaper, so
    // the font draws its default figures; see tabularTextWidth.
    bool tabularFigures = false;

    // The font to draw with; loads the family's files on first use.
    [[nodiscard]] QFont toFont(double textScale = 1.0) const;
};

// The width of the text as if every figure were as wide as the widest one: a box of this width holds
// a changing number (a clock, a counter) without the layout moving as the figures change.
[[nodiscard]] qreal tabularTextWidth(const QFontMetricsF &metrics, const QString &text);

} // namespace velto
