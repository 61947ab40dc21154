/*
 * Follows input method events across the application and remembers which widget is composing and
 * which has just finished, so that isTypingEnter can tell an Enter that belongs to the typing.
 */
#include "input_composition.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTimer>

namespace velto {

InputComposition::InputComposition() : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputComposition &InputComposition::watch()
{
    static QPointer<InputComposition> watcher;
    if (watcher == nullptr)
        watcher = new InputComposition;
    return *watcher;
}

bool InputComposition::isTypingEnter(const QObject *input) const
{
    return input != nullptr && (input == m_composing || input == m_justCommitted);
}

bool InputComposition::eventFilter(QObject *watched, QEvent *event)
{
    // Widgets only: the window an input method event may pass through first is no input.
    if (event->type() != QEvent::InputMethod || !watched->isWidgetType())
        return false;
    const bool composing = !static_cast<QInputMethodEvent *>(event)->preeditString().isEmpty();
    // Compared before m_composing is overwritten below; an empty preedit with no composition under
    // way in this widget leaves m_justCommitted alone.
    if (!composing && m_composing == watched) {
        m_justCommitted = watched;
        // The zero timer keeps the mark until control is back in the event loop.
        QTimer::singleShot(0, this, [this] { m_justCommitted = nullptr; });
    }
    m_composing = composing ? watched : nullptr;
    return false;
}

} // namespace velto
