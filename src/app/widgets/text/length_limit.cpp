#include "length_limit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

namespace velto {

namespace {

// The UTF-16 position after the first `count` perceived characters of `text` from `from` on.
int positionAfter(const QString &text, int from, int count)
{
    if (count <= 0)
        return from;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(from);
    int position = from;
    for (int taken = 0; taken < count; ++taken) {
        const qsizetype next = boundaries.toNextBoundary();
        if (next < 0)
            return static_cast<int>(text.size());
        position = static_cast<int>(next);
    }
    return position;
}

// Trims what a line edit takes in, ending at its cursor, to the limit.
class LengthValidator : public QValidator
{
public:
    LengthValidator(int limit, QObject *parent) : QValidator(parent), m_limit(limit) {}

    State validate(QString &input, int &position) const override
    {
        if (perceivedLength(input) <= m_limit)
            return Acceptable;
        // What the edit just took in ends at the cursor; trimming its end keeps the rest.
        const LimitedText kept = limitInsertion(input, 0, position, m_limit);
        input = kept.text;
        position = kept.cursor;
        return Acceptable;
    }

private:
    int m_limit;
};

} // namespace

int perceivedLength(const QString &text)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (boundaries.toNextBoundary() >= 0)
        ++count;
    return count;
}

LimitedText limitInsertion(const QString &text, int from, int to, int limit)
{
    from = qBound(0, from, static_cast<int>(text.size()));
    to = qBound(from, to, static_cast<int>(text.size()));
    const QString outside = text.left(from) + text.mid(to);
    const int room = qMax(0, limit - perceivedLength(outside));
    const int keptTo = qMin(to, positionAfter(text, from, room));
    return {text.left(keptTo) + text.mid(to), keptTo};
}

LengthLimit::LengthLimit(QPlainTextEdit *field, int limit) : QObject(field), m_limit(limit)
{
    connect(field->document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        m_insertedFrom = from;
        m_insertedTo = from + added;
    });
    connect(field->document(), &QTextDocument::contentsChanged, this, [this, field] { keepPlainTextWithin(field); });
}

LengthLimit::LengthLimit(QLineEdit *field, int limit) : QObject(field), m_limit(limit)
{
    field->setValidator(new LengthValidator(limit, this));
}

void LengthLimit::keepPlainTextWithin(QPlainTextEdit *field)
{
    if (m_mending)
        return;
    const QString text = field->toPlainText();
    if (perceivedLength(text) <= m_limit)
        return;
    const LimitedText kept = limitInsertion(text, m_insertedFrom, m_insertedTo, m_limit);
    // Only the overflow goes, through a cursor, so that undo and the rest of the text stay.
    m_mending = true;
    QTextCursor cut(field->document());
    cut.setPosition(kept.cursor);
    cut.setPosition(kept.cursor + static_cast<int>(text.size() - kept.text.size()), QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    m_mending = false;
    QTextCursor cursor = field->textCursor();
    cursor.setPosition(kept.cursor);
    field->setTextCursor(cursor);
}

} // namespace velto
