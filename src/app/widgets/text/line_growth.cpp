#include "line_growth.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtMath>

#include <algorithm>

namespace velto {

int laidOutLineHeight(const QPlainTextEdit &field)
{
    const QTextBlock first = field.document()->firstBlock();
    const double block = field.document()->documentLayout()->blockBoundingRect(first).height();
    return qCeil(block / std::max(1, first.lineCount()));
}

LineGrowth::LineGrowth(QPlainTextEdit *field, int minLines, int maxLines)
    : QObject(field), m_field(field), m_minLines(minLines), m_maxLines(maxLines)
{
    // The layout's line count follows wrapping, so a change of width counts as much as one of text.
    connect(field->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &LineGrowth::fit);
    field->installEventFilter(this);
    fit();
}

bool LineGrowth::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the change before the edit hands the font to its document, whose layout
    // still holds the old lines: measure once the edit has.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        QMetaObject::invokeMethod(this, &LineGrowth::fit, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void LineGrowth::fit()
{
    const int lines = qBound(m_minLines, static_cast<int>(m_field->document()->size().height()), m_maxLines);
    const int frame = 2 * static_cast<int>(m_field->document()->documentMargin()) + 2 * m_field->frameWidth();
    // A plain text edit counts its last line as shown only with a pixel to spare below it; without
    // it, even one line leaves a line to scroll and shows a scroll bar.
    m_field->setFixedHeight(lines * laidOutLineHeight(*m_field) + frame + 1);
}

} // namespace velto
