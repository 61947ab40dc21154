#include "line_growth.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QPlainTextEdit>

namespace velto {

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
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fit();
    return QObject::eventFilter(watched, event);
}

void LineGrowth::fit()
{
    const int lines = qBound(m_minLines, static_cast<int>(m_field->document()->size().height()), m_maxLines);
    const int line = QFontMetrics(m_field->font()).lineSpacing();
    const int frame = 2 * static_cast<int>(m_field->document()->documentMargin()) + 2 * m_field->frameWidth();
    m_field->setFixedHeight(lines * line + frame);
}

} // namespace velto
