/*
 * Moves keyboard focus from a view about to be replaced to its successor: the constructor records
 * names while the focus is still inside, and restore follows them down the new view.
 */
#include "focus_carry.h"

#include "focus_ring.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace velto {

FocusCarry::FocusCarry(QWidget *old)
{
    QWidget *focused = QApplication::focusWidget();
    if (old == nullptr || focused == nullptr || !old->isAncestorOf(focused))
        return;
    m_had = true;
    // Read before clearFocus() below, as showsFocusRing() is false for a widget without focus.
    m_byKeyboard = showsFocusRing(*focused);
    for (QWidget *step = focused; step != nullptr && step != old; step = step->parentWidget()) {
        if (!step->objectName().isEmpty())
            m_path.prepend(step->objectName());
    }
    focused->clearFocus();
}

void FocusCarry::restore(QWidget *replacement) const
{
    if (!m_had || replacement == nullptr)
        return;
    QWidget *found = m_path.isEmpty() ? nullptr : replacement;
    // Each name is sought beneath the last match: for the path "row-7", "delete" the search finds
    // row-7 first, then the delete inside it, not another row's.
    for (const QString &key : m_path) {
        found = found->findChild<QWidget *>(key);
        if (found == nullptr)
            break;
    }
    QWidget *target = found != nullptr && found->isEnabled() ? found : replacement;
    const bool withRing = m_byKeyboard && target == found;
    if (target->isVisible()) {
        returnFocus(*target, withRing);
        return;
    }
    // A view not shown yet takes the focus once it is, unless the user has put it elsewhere.
    QTimer::singleShot(0, target, [target, withRing] {
        if (QApplication::focusWidget() == nullptr && target->isVisible())
            returnFocus(*target, withRing);
    });
}

} // namespace velto
