#pragma once

#include <QObject>

class QPlainTextEdit;

namespace velto {

// Keeps a plain text edit as high as its text, from `minLines` to `maxLines` lines; past that it
// scrolls. Follows every change of the text, the width and the font.
class LineGrowth : public QObject
{
    Q_OBJECT

public:
    // Becomes the edit's child.
    LineGrowth(QPlainTextEdit *field, int minLines, int maxLines);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QPlainTextEdit *m_field;
    int m_minLines;
    int m_maxLines;
};

} // namespace velto
