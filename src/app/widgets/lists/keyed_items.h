#pragma once

#include "keyed_item.h"
#include "widgets/desktop/focus_carry.h"

#include <QList>
#include <QPointer>

#include <vector>

namespace velto {

// The widgets of a keyed list from one list of items to the next, for a widget that places them:
// an item whose key was listed before with equal inputs keeps its widget as it is — its hover, its
// focus, what was typed into it, what it watches — at its new place in the order; an item whose
// inputs changed gets the widget its maker gives, with the keyboard's place carried over into it;
// the widgets of keys no longer listed go.
class KeyedItems
{
public:
    // `owner` holds the widgets, itself or inside others. A dropped widget another has taken in
    // meanwhile is left to it.
    explicit KeyedItems(QWidget *owner);

    // Which items `update` makes widgets for: every one, or only those whose key had one, leaving
    // the rest to `make` (a list that shows only some of its items).
    enum class Making { every, kept };

    // The widgets for `items`, in their order, each key's once (a repeated key gets a widget of its
    // own); null for an item left unmade. Those dropped are hidden now and deleted once the event
    // loop comes round, since the tap that asked for the new list may have come from one of them;
    // the keyboard in one goes to `owner`.
    [[nodiscard]] QList<QWidget *> update(QList<KeyedItem> items, Making making = Making::every);
    // The widget of the item at `index`, made now when it has none.
    QWidget &make(qsizetype index);
    // Drops the widget of the item at `index`; `make` makes it again.
    void release(qsizetype index);
    // Gives the keyboard its place again inside widgets that replaced one holding it; call it once
    // they stand where they are shown.
    void restoreFocus();

    [[nodiscard]] const QList<KeyedItem> &items() const { return m_items; }
    // The widget shown for the key; null when the key is not listed or its widget is not made.
    [[nodiscard]] QWidget *widget(const QString &key) const;
    [[nodiscard]] QWidget *widgetAt(qsizetype index) const { return m_widgets.at(index); }
    // Where the key stands in the list; -1 when it is not listed.
    [[nodiscard]] qsizetype indexOf(const QString &key) const;

private:
    struct Carried {
        FocusCarry focus;
        QPointer<QWidget> into;
    };

    // Drops `previous` for `replacement`, noting where the keyboard was inside it.
    void replace(QWidget *previous, QWidget *replacement);
    void drop(QWidget *widget) const;

    QWidget *m_owner;
    QList<KeyedItem> m_items;
    QList<QPointer<QWidget>> m_widgets;
    std::vector<Carried> m_carried;
};

} // namespace velto
