#pragma once

#include <QObject>

namespace velto {

// Reports Enter on a text input (Shift+Enter is left to the input) only when it does not belong to
// the typing (InputComposition): an Enter that commits a Korean syllable is not taken as a request
// to submit.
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
};

} // namespace velto
