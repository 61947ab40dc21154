#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>

class QPainter;

namespace velto {

// A plain text broken into lines at a width, each line a fixed multiple of the font size high;
// beyond `maxLines` the last line shown ends in an ellipsis.
class Paragraph
{
public:
    Paragraph(const QString &text, const QFont &font, double lineHeight, int maxLines = 0);

    // Breaks the text for this width; gives the size it takes.
    QSizeF layout(double width);
    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] int lineCount() const { return static_cast<int>(m_lines.size()); }
    [[nodiscard]] bool isCut() const { return m_cut; }
    // The text of each line shown.
    [[nodiscard]] QStringList lines() const;

    void draw(QPainter &painter, QPointF topLeft, const QColor &color) const;

private:
    [[nodiscard]] double lineStep() const;

    QString m_text;
    QFont m_font;
    double m_lineHeight;
    int m_maxLines;
    QList<QString> m_lines;
    QSizeF m_size;
    bool m_cut = false;
};

} // namespace velto
