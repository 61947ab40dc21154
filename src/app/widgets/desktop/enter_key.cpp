#include "enter_key.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>

namespace velto {

EnterKey::EnterKey(QObject *input) : QObject(input)
{
    input->installEventFilter(this);
}

bool EnterKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::InputMethod) {
        const auto *composition = static_cast<QInputMethodEvent *>(event);
        const bool composing = !composition->preeditString().isEmpty();
        if (m_composing && !composing) {
            m_justCommitted = true;
            QTimer::singleShot(0, this, [this] { m_justCommitted = false; });
        }
        m_composing = composing;
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || key->modifiers().testFlag(Qt::ShiftModifier))
        return false;
    if (!m_composing && !m_justCommitted)
        Q_EMIT pressed();
    // Taken either way, so that the input does not act on it too.
    return true;
}

} // namespace velto
