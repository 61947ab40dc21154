/*
 * Measures, cuts and draws a line by one of two routes. shaped asks the emoji font for formats:
 * with none the line keeps a null layout and uses the font metrics and drawText, otherwise it gets
 * a QTextLayout, and m_layout then steers width, elided and draw. LineShaper's advance and elided
 * shape the line anew on each call.
 */
#include "line_shaper.h"

#include "theme/emoji_font.h"

#include <QPainter>

#include <utility>

namespace velto {

ShapedLine::ShapedLine(QString text, QFont font, QFontMetricsF metrics, std::unique_ptr<QTextLayout> layout)
    : m_text(std::move(text)), m_font(std::move(font)), m_metrics(std::move(metrics)), m_layout(std::move(layout))
{
}

double ShapedLine::width() const
{
    if (m_layout)
        return m_layout->lineAt(0).naturalTextWidth();
    return m_metrics.horizontalAdvance(m_text);
}

QString ShapedLine::elided(double width) const
{
    if (!m_layout)
        return m_metrics.elidedText(m_text, Qt::ElideRight, width);
    const QTextLine line = m_layout->lineAt(0);
    if (line.naturalTextWidth() <= width)
        return m_text;
    // The last place between characters (never inside an emoji's sequence) before which the text
    // and the ellipsis fit.
    const double room = width - m_metrics.horizontalAdvance(LineShaper::ellipsis);
    // xToCursor gives the nearest position, which can lie past the room, so the loop steps back a
    // whole character at a time. If nothing fits, end stops at 0 and the ellipsis is returned
    // alone.
    int end = line.xToCursor(room, QTextLine::CursorBetweenCharacters);
    while (end > 0 && line.cursorToX(end) > room)
        end = m_layout->previousCursorPosition(end);
    return m_text.left(end) + LineShaper::ellipsis;
}

void ShapedLine::draw(QPainter &painter, QPointF baseline) const
{
    painter.setFont(m_font);
    if (!m_layout) {
        painter.drawText(baseline, m_text);
        return;
    }
    // The line's own ascent is the tallest of its fonts'.
    m_layout->draw(&painter, baseline - QPointF(0, m_layout->lineAt(0).ascent()));
}

LineShaper::LineShaper(const QFont &font) : m_font(font), m_metrics(font) {}

ShapedLine LineShaper::shaped(const QString &line) const
{
    const QList<QTextLayout::FormatRange> formats = appEmojiFont().formats(line, m_font);
    if (formats.isEmpty())
        return {line, m_font, m_metrics, nullptr};
    auto layout = std::make_unique<QTextLayout>(line, m_font);
    // The formats go in before the line is created, so that its width and ascent count the emoji
    // font.
    layout->setFormats(formats);
    layout->beginLayout();
    // Given no width, the line takes the whole text.
    layout->createLine();
    layout->endLayout();
    return {line, m_font, m_metrics, std::move(layout)};
}

double LineShaper::advance(const QString &line) const
{
    return shaped(line).width();
}

QString LineShaper::elided(const QString &line, double width) const
{
    return shaped(line).elided(width);
}

} // namespace velto
