#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace velto {

// The poll's question: a bar-chart glyph on a soft square, the field of one or two lines, and the
// underline that turns to the accent while the field has the focus. Enter (outside a Korean
// composition, without Shift) asks to go on to the options.
class PollQuestionRow : public QWidget
{
    Q_OBJECT

public:
    explicit PollQuestionRow(QWidget *parent = nullptr);

    [[nodiscard]] QPlainTextEdit *field() const { return m_field; }

Q_SIGNALS:
    void edited();
    void entered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *m_field;
    QWidget *m_underline;
};

} // namespace velto
