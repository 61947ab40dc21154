#include "line_shaper.h"

#include "theme/emoji_font.h"

#include <QPainter>

namespace velto {

LineShaper::LineShaper(const QFont &font) : m_font(font), m_metrics(font) {}

std::unique_ptr<QTextLayout> LineShaper::withEmoji(const QString &line) const
{
    const QList<QTextLayout::FormatRange> formats = appEmojiFont().formats(line, m_font);
    if (formats.isEmpty())
        return nullptr;
    auto layout = std::make_unique<QTextLayout>(line, m_font);
    layout->setFormats(formats);
    layout->beginLayout();
    // Given no width, the line takes the whole text.
    layout->createLine();
    layout->endLayout();
    return layout;
}

double LineShaper::advance(const QString &line) const
{
    if (const std::unique_ptr<QTextLayout> layout = withEmoji(line))
        return layout->lineAt(0).naturalTextWidth();
    return m_metrics.horizontalAdvance(line);
}

QString LineShaper::elided(const QString &line, double width) const
{
    const std::unique_ptr<QTextLayout> layout = withEmoji(line);
    if (!layout)
        return m_metrics.elidedText(line, Qt::ElideRight, width);
    const QTextLine shaped = layout->lineAt(0);
    if (shaped.naturalTextWidth() <= width)
        return line;
    // The last place between characters (never inside an emoji's sequence) before which the text
    // and the ellipsis fit.
    const double room = width - m_metrics.horizontalAdvance(ellipsis);
    int end = shaped.xToCursor(room, QTextLine::CursorBetweenCharacters);
    while (end > 0 && shaped.cursorToX(end) > room)
        end = layout->previousCursorPosition(end);
    return line.left(end) + ellipsis;
}

void LineShaper::draw(QPainter &painter, QPointF baseline, const QString &line) const
{
    painter.setFont(m_font);
    const std::unique_ptr<QTextLayout> layout = withEmoji(line);
    if (!layout) {
        painter.drawText(baseline, line);
        return;
    }
    // The line's own ascent is the tallest of its fonts'.
    layout->draw(&painter, baseline - QPointF(0, layout->lineAt(0).ascent()));
}

} // namespace velto
