#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;

namespace velto {

// Measures, cuts and draws single lines of text in one font, each emoji of a line whole in the
// emoji font (theme/emoji_font.h). A line without emoji takes Qt's plain calls.
class LineShaper
{
public:
    static constexpr QChar ellipsis{0x2026};

    explicit LineShaper(const QFont &font);

    [[nodiscard]] const QFont &font() const { return m_font; }
    [[nodiscard]] const QFontMetricsF &metrics() const { return m_metrics; }
    // The width the line takes.
    [[nodiscard]] double advance(const QString &line) const;
    // The line as it fits in `width`: whole, or cut between two characters and ended in an ellipsis.
    [[nodiscard]] QString elided(const QString &line, double width) const;
    // Draws the line in the painter's pen, its baseline starting at `baseline`; leaves the painter in
    // the shaper's font.
    void draw(QPainter &painter, QPointF baseline, const QString &line) const;

private:
    // The line laid out with its emoji in the emoji font; null for a line without emoji.
    [[nodiscard]] std::unique_ptr<QTextLayout> withEmoji(const QString &line) const;

    QFont m_font;
    QFontMetricsF m_metrics;
};

} // namespace velto
