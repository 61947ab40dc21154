#pragma once

#include <QObject>
#include <QPointer>

namespace velto {

// Knows, for the whole program, whether an Enter pressed now belongs to the typing of the input it
// reaches. A Korean input method commits the syllable under way when Enter is pressed and then
// passes the Enter on: that Enter finished the typing and is no request to submit or confirm.
class InputComposition : public QObject
{
    Q_OBJECT

public:
    // The one watcher, on the application from the first call on; call it before the typing starts.
    static InputComposition &watch();

    // Whether an Enter on `input` now is part of its typing: a composition is under way in it, or one
    // ended in it during this turn of the event loop.
    [[nodiscard]] bool isTypingEnter(const QObject *input) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    InputComposition();

    QPointer<QObject> m_composing;
    // Set by a commit that ended a composition, until the event loop's turn is over.
    QPointer<QObject> m_justCommitted;
};

} // namespace velto
