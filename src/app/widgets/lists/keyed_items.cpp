/*
 * Matches a new list of items with the last one by key and settles for each whether its widget is
 * kept, remade or left unmade. Items and widgets stand in two lists of equal length, so one index
 * serves both; a null widget is one not made, released or deleted since. Where a remade widget
 * replaces one with the keyboard inside, update notes the place and restoreFocus gives it back
 * later, once the caller has placed the widgets.
 */
#include "keyed_items.h"

#include <QApplication>
#include <QHash>

#include <optional>

namespace velto {

KeyedItems::KeyedItems(QWidget *owner) : m_owner(owner) {}

QList<QWidget *> KeyedItems::update(QList<KeyedItem> items, Making making)
{
    // Lists mostly keep their order: an item is first looked for at its own place, and the keys
    // are looked up only once one is not there.
    std::optional<QHash<QString, qsizetype>> before;
    // Marks the old items already matched, so that a repeated key cannot claim the same widget
    // twice.
    std::vector<bool> taken(static_cast<std::size_t>(m_items.size()), false);
    const auto previousIndex = [&](qsizetype index, const QString &key) -> std::optional<qsizetype> {
        if (index < m_items.size() && !taken[index] && m_items.at(index).key() == key)
            return index;
        if (!before) {
            before.emplace();
            // Goes backwards because insert overwrites: for a repeated key the first old index is
            // the one left. From a, b, c to b, a, c, the lookup gives 1 for b and 0 for a, while c
            // is found at its own place.
            for (qsizetype old = m_items.size() - 1; old >= 0; --old)
                before->insert(m_items.at(old).key(), old);
        }
        const auto found = before->constFind(key);
        if (found == before->cend() || taken[*found])
            return std::nullopt;
        return *found;
    };

    QList<QPointer<QWidget>> widgets;
    widgets.reserve(items.size());
    QList<QWidget *> shown;
    shown.reserve(items.size());
    for (qsizetype index = 0; index < items.size(); ++index) {
        const KeyedItem &item = items.at(index);
        const std::optional<qsizetype> old = previousIndex(index, item.key());
        QWidget *previous = nullptr;
        if (old) {
            // Marked even if the widget is remade below, since replace then does the dropping and
            // the last loop must pass it by.
            taken[*old] = true;
            previous = m_widgets.at(*old);
        }
        QWidget *widget = nullptr;
        if (previous != nullptr && item.showsAs(m_items.at(*old))) {
            widget = previous;
        } else if (previous != nullptr || making == Making::every) {
            widget = item.make(previous);
            Q_ASSERT(widget != nullptr);
            // The maker may hand back the same widget or a new one built around it; in both cases
            // the previous one is still in use and must not be dropped.
            if (previous != nullptr && widget != previous && !widget->isAncestorOf(previous))
                replace(previous, widget);
        }
        widgets.append(widget);
        shown.append(widget);
    }
    for (qsizetype old = 0; old < m_items.size(); ++old) {
        if (!taken[old])
            drop(m_widgets.at(old));
    }
    // Replaced only now, as the matching and dropping above read the old lists.
    m_items = std::move(items);
    m_widgets = std::move(widgets);
    return shown;
}

void KeyedItems::restoreFocus()
{
    // The list is emptied before focus moves, so each noted place is used once.
    for (const Carried &carried : std::exchange(m_carried, {})) {
        if (carried.into)
            carried.focus.restore(carried.into);
    }
}

QWidget &KeyedItems::make(qsizetype index)
{
    if (QWidget *kept = m_widgets.at(index))
        return *kept;
    // Handed back as made: read again through its guard, it could be null as far as the compiler
    // can tell.
    QWidget *made = m_items.at(index).make(nullptr);
    Q_ASSERT(made != nullptr);
    m_widgets[index] = made;
    return *made;
}

void KeyedItems::release(qsizetype index)
{
    drop(m_widgets.at(index));
    // Cleared by hand: the widget is deleted later, so until then its guard would still point to
    // it and make would hand it back.
    m_widgets[index] = nullptr;
}

QWidget *KeyedItems::widget(const QString &key) const
{
    const qsizetype index = indexOf(key);
    return index < 0 ? nullptr : m_widgets.at(index).data();
}

qsizetype KeyedItems::indexOf(const QString &key) const
{
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        if (m_items.at(index).key() == key)
            return index;
    }
    return -1;
}

void KeyedItems::replace(QWidget *previous, QWidget *replacement)
{
    QWidget *const focused = QApplication::focusWidget();
    // Noted before the drop, which moves the keyboard to the owner.
    if (focused != nullptr && previous->isAncestorOf(focused))
        m_carried.push_back({.focus = FocusCarry(previous), .into = replacement});
    drop(previous);
}

void KeyedItems::drop(QWidget *widget) const
{
    // A widget with no parent still belongs to the list; one whose parent lies outside the owner
    // has been taken over.
    if (widget == nullptr || (widget->parentWidget() != nullptr && !m_owner->isAncestorOf(widget)))
        return;
    // The keyboard stays with the list instead of jumping to whatever follows, as if Tab had been
    // pressed.
    const QWidget *focused = QApplication::focusWidget();
    if (focused != nullptr && (focused == widget || widget->isAncestorOf(focused)))
        m_owner->setFocus(Qt::OtherFocusReason);
    widget->hide();
    widget->deleteLater();
}

} // namespace velto
