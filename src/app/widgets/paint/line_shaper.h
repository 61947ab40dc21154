#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;

namespace velto {

// One line shaped once, to be measured, cut and drawn from the same shape.
class ShapedLine
{
public:
    // The width the line takes; a line without emoji is measured only when asked.
    [[nodiscard]] double width() const;
    // The line as it fits in `width`: whole, or cut between two characters and ended in an ellipsis.
    [[nodiscard]] QString elided(double width) const;
    // Draws the line in the painter's pen, its baseline starting at `baseline`; leaves the painter in
    // the line's font.
    void draw(QPainter &painter, QPointF baseline) const;

private:
    friend class LineShaper;

    ShapedLine(QString text, QFont font, QFontMetricsF metrics, std::unique_ptr<QTextLayout> layout);

    QString m_text;
    QFont m_font;
    QFontMetricsF m_metrics;
    // The line laid out with its emoji in the emoji font; null for a line without emoji.
    std::unique_ptr<QTextLayout> m_layout;
};

// Measures, cuts and draws single lines of text in one font, each emoji of a line whole in the
// emoji font (theme/emoji_font.h). A line without emoji takes Qt's plain calls.
class LineShaper
{
public:
    static constexpr QChar ellipsis{0x2026};

    explicit LineShaper(const QFont &font);

    [[nodiscard]] const QFont &font() const { return m_font; }
    [[nodiscard]] const QFontMetricsF &metrics() const { return m_metrics; }
    // The line shaped once, for a line that is both measured and drawn.
    [[nodiscard]] ShapedLine shaped(const QString &line) const;
    // The width the line takes.
    [[nodiscard]] double advance(const QString &line) const;
    // The line as it fits in `width` (ShapedLine::elided).
    [[nodiscard]] QString elided(const QString &line, double width) const;

private:
    QFont m_font;
    QFontMetricsF m_metrics;
};

} // namespace velto
