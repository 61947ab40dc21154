#include "enter_key.h"

#include "input_composition.h"

#include <QKeyEvent>

namespace velto {

EnterKey::EnterKey(QObject *input) : QObject(input)
{
    InputComposition::watch();
    input->installEventFilter(this);
}

bool EnterKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || key->modifiers().testFlag(Qt::ShiftModifier))
        return false;
    if (!InputComposition::watch().isTypingEnter(watched))
        Q_EMIT pressed();
    // Taken either way, so that the input does not act on it too, nor the sheet around it.
    return true;
}

} // namespace velto
