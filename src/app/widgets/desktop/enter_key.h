#pragma once

#include <QObject>

namespace velto {

// Reports Enter on a text input (Shift+Enter is left to the input) only outside an input-method
// composition. A Korean input method commits the syllable under way when Enter is pressed and then
// passes the Enter on: that Enter finished the typing and is not taken as a request to submit.
class EnterKey : public QObject
{
    Q_OBJECT

public:
    // Watches `input`, whose child it becomes.
    explicit EnterKey(QObject *input);

Q_SIGNALS:
    void pressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_composing = false;
    // Set by a commit that ended a composition, until the event loop's turn is over.
    bool m_justCommitted = false;
};

} // namespace velto
