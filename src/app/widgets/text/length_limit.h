#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace velto {

// The number of characters a reader sees in `text`: a syllable, an emoji with its modifiers or a
// letter with its accents counts once, however many UTF-16 units it takes.
[[nodiscard]] int perceivedLength(const QString &text);

// `text` with what lies past `limit` perceived characters taken out of `inserted`, the part just
// typed or pasted, from its end; what stood before stays whole. `inserted` is [from, to).
struct LimitedText {
    QString text;
    int cursor = 0; // the end of what was kept of the insertion
};
[[nodiscard]] LimitedText limitInsertion(const QString &text, int from, int to, int limit);

// Keeps a text field at no more than `limit` perceived characters: typing past it is refused and
// of a paste only what still fits is kept. Qt's own limit counts UTF-16 units, and a plain text
// edit has none.
class LengthLimit : public QObject
{
    Q_OBJECT

public:
    // Both become the limit's parent.
    LengthLimit(QPlainTextEdit *field, int limit);
    LengthLimit(QLineEdit *field, int limit);

    [[nodiscard]] int limit() const { return m_limit; }

private:
    void keepPlainTextWithin(QPlainTextEdit *field);

    int m_limit;
    // The part of the document the last change put in.
    int m_insertedFrom = 0;
    int m_insertedTo = 0;
    bool m_mending = false;
};

} // namespace velto
