#include "paragraph.h"

#include "line_shaper.h"
#include "text_shadow.h"
#include "theme/emoji_font.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <optional>
#include <utility>

namespace velto {

namespace {

// A line without the spaces and the line break it ends with; spaces it starts with are the text's.
[[nodiscard]] QString withoutTrailingSpace(QString line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    line.truncate(end);
    return line;
}

// The last line allowed, its width and whether it leaves text out.
struct LastLine {
    QString text;
    double width = 0;
    bool cut = false;
};

// The last line allowed: the rest of its paragraph from `start`, with an ellipsis for whatever does
// not fit in `width` and for any paragraph after it. The line is shaped once to measure and elide
// it, and a line that fits is not shaped again to measure what elision gave.
[[nodiscard]] LastLine lastLine(const LineShaper &shaper, const QString &text, qsizetype start, double width)
{
    qsizetype end = text.indexOf(QChar::LineSeparator, start);
    if (end < 0)
        end = text.size();
    const QString own = withoutTrailingSpace(text.mid(start, end - start));
    const bool more = !text.mid(end).trimmed().isEmpty();
    // Whole when it fits as elision judges it, in Qt's fixed point; a text with length variants
    // elides by its own rule.
    const ShapedLine ownLine = shaper.shaped(own);
    std::optional<double> ownWidth;
    if (!own.contains(QChar(0x9c)))
        ownWidth = ownLine.width();
    const bool fits = ownWidth && *ownWidth <= std::round(width * 64) / 64;
    QString shown = fits ? own : ownLine.elided(width);
    if (more && !shown.endsWith(LineShaper::ellipsis))
        shown = shaper.elided(own + LineShaper::ellipsis, width);
    const double shownWidth = shown == own && ownWidth ? *ownWidth : shaper.advance(shown);
    return {shown, shownWidth, more || shown != own};
}

} // namespace

Paragraph::Paragraph(const QString &text, const QFont &font, std::optional<double> lineHeight, int maxLines)
    : m_text(text), m_font(font), m_lineHeight(lineHeight), m_maxLines(maxLines)
{
    // A line break of the text is a line break of the layout.
    m_text.replace(u'\n', QChar::LineSeparator);
}

double Paragraph::lineStep() const
{
    if (m_lineHeight)
        return *m_lineHeight * QFontInfo(m_font).pixelSize();
    return QFontMetricsF(m_font).lineSpacing();
}

bool Paragraph::sameInputs(const Paragraph &other) const
{
    return m_text == other.m_text && m_font == other.m_font && m_lineHeight == other.m_lineHeight &&
           m_maxLines == other.m_maxLines;
}

QSizeF Paragraph::layout(double width)
{
    m_lines.clear();
    m_cut = false;
    const LineShaper shaper(m_font);
    double widest = 0;
    const auto addLastLine = [&](qsizetype start) {
        LastLine last = lastLine(shaper, m_text, start, width);
        m_cut = last.cut;
        m_lines.append(std::move(last.text));
        widest = std::max(widest, last.width);
    };
    if (m_maxLines == 1 && !m_text.isEmpty()) {
        // The one line allowed starts the text: breaking the text into lines would shape it for nothing.
        addLastLine(0);
    } else {
        QTextLayout layout(m_text, m_font);
        layout.setFormats(appEmojiFont().formats(m_text, m_font));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (m_maxLines > 0 && m_lines.size() == m_maxLines - 1) {
                addLastLine(line.textStart());
                break;
            }
            m_lines.append(withoutTrailingSpace(m_text.mid(line.textStart(), line.textLength())));
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout.endLayout();
    }
    // Without a line height of its own the last line ends at its glyphs, as Qt's text does.
    const double trailing = m_lineHeight ? 0.0 : shaper.metrics().leading();
    m_size = QSizeF(widest, m_lines.isEmpty() ? 0.0 : m_lines.size() * lineStep() - trailing);
    return m_size;
}

QStringList Paragraph::lines() const
{
    return m_lines;
}

void Paragraph::draw(QPainter &painter, QPointF topLeft, const QColor &color) const
{
    draw(painter, QRectF(topLeft, m_size), Qt::AlignLeft | Qt::AlignTop, color);
}

void Paragraph::draw(QPainter &painter, const QRectF &box, Qt::Alignment alignment, const QColor &color,
                     const QList<TextShadow> &shadows) const
{
    const LineShaper shaper(m_font);
    const QFontMetricsF &metrics = shaper.metrics();
    const double step = lineStep();
    double top = box.top();
    if (alignment & Qt::AlignBottom)
        top = box.bottom() - m_size.height();
    else if (alignment & Qt::AlignVCenter)
        top = box.top() + (box.height() - m_size.height()) / 2;
    // A line height of its own is shared above and below the glyphs; the font's own spacing
    // follows them, as Qt's text has it.
    const double baseline = m_lineHeight ? (step - metrics.height()) / 2 + metrics.ascent() : metrics.ascent();
    // Measuring a line without emoji costs its advance: only a line placed by its width or shadowed
    // is measured.
    const bool measured = (alignment & (Qt::AlignRight | Qt::AlignHCenter)) || !shadows.isEmpty();
    painter.save();
    for (qsizetype index = 0; index < m_lines.size(); ++index) {
        const QString &line = m_lines[index];
        const ShapedLine shaped = shaper.shaped(line);
        const double lineWidth = measured ? shaped.width() : 0;
        double left = box.left();
        if (alignment & Qt::AlignRight)
            left = box.right() - lineWidth;
        else if (alignment & Qt::AlignHCenter)
            left = box.left() + (box.width() - lineWidth) / 2;
        const double lineTop = top + index * step;
        if (!shadows.isEmpty())
            paintTextShadows(painter, QRectF(left, lineTop, lineWidth, step), Qt::AlignLeft | Qt::AlignVCenter, line,
                             m_font, shadows);
        painter.setPen(color);
        shaped.draw(painter, QPointF(left, lineTop + baseline));
    }
    painter.restore();
}

} // namespace velto
