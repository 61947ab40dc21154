#include "paragraph.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace velto {

Paragraph::Paragraph(const QString &text, const QFont &font, double lineHeight, int maxLines)
    : m_text(text), m_font(font), m_lineHeight(lineHeight), m_maxLines(maxLines)
{
    // A line break of the text is a line break of the layout.
    m_text.replace(u'\n', QChar::LineSeparator);
}

double Paragraph::lineStep() const
{
    return m_lineHeight * QFontInfo(m_font).pixelSize();
}

QSizeF Paragraph::layout(double width)
{
    m_lines.clear();
    m_cut = false;
    QTextLayout layout(m_text, m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (m_maxLines > 0 && m_lines.size() == m_maxLines - 1) {
            // The last line allowed takes the rest, cut with an ellipsis when it does not fit.
            const QString rest = m_text.mid(line.textStart());
            const QString shown = QFontMetricsF(m_font).elidedText(rest.simplified(), Qt::ElideRight, width);
            m_cut = layout.createLine().isValid() || shown != rest.simplified();
            m_lines.append(shown);
            widest = std::max(widest, QFontMetricsF(m_font).horizontalAdvance(shown));
            break;
        }
        m_lines.append(m_text.mid(line.textStart(), line.textLength()));
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    m_size = QSizeF(widest, m_lines.size() * lineStep());
    return m_size;
}

QStringList Paragraph::lines() const
{
    return m_lines;
}

void Paragraph::draw(QPainter &painter, QPointF topLeft, const QColor &color) const
{
    const QFontMetricsF metrics(m_font);
    const double step = lineStep();
    // The line's extra height is shared above and below the glyphs.
    const double baseline = (step - metrics.height()) / 2 + metrics.ascent();
    painter.save();
    painter.setFont(m_font);
    painter.setPen(color);
    for (qsizetype index = 0; index < m_lines.size(); ++index)
        painter.drawText(topLeft + QPointF(0, index * step + baseline), m_lines[index].trimmed());
    painter.restore();
}

} // namespace velto
