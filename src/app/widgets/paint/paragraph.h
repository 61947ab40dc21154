#pragma once

#include "theme/app_text_style.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

namespace velto {

// A plain text broken into lines at a width: between words, and inside a word too long for a line.
// Each line is a fixed multiple of the font size high, or the font's own line spacing without one.
// With `maxLines`, the last line shown holds the rest of its paragraph and ends in an ellipsis
// whenever anything of the text is left out, also whole lines after a line break.
class Paragraph
{
public:
    Paragraph(const QString &text, const QFont &font, std::optional<double> lineHeight, int maxLines = 0);

    // Breaks the text for this width; gives the size it takes.
    QSizeF layout(double width);
    // Whether the other paragraph breaks the same text in the same font and line height.
    [[nodiscard]] bool sameInputs(const Paragraph &other) const;
    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] int lineCount() const { return static_cast<int>(m_lines.size()); }
    // Whether some of the text is left out at the width laid out.
    [[nodiscard]] bool isCut() const { return m_cut; }
    // The text of each line shown.
    [[nodiscard]] QStringList lines() const;

    void draw(QPainter &painter, QPointF topLeft, const QColor &color) const;
    // Draws the lines inside `box`, each placed across by `alignment` and the block placed up and
    // down by it, with the shadows of the text under them.
    void draw(QPainter &painter, const QRectF &box, Qt::Alignment alignment, const QColor &color,
              const QList<TextShadow> &shadows = {}) const;

private:
    [[nodiscard]] double lineStep() const;

    QString m_text;
    QFont m_font;
    std::optional<double> m_lineHeight;
    int m_maxLines;
    QList<QString> m_lines;
    QSizeF m_size;
    bool m_cut = false;
};

} // namespace velto
