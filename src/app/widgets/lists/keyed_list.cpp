/*
 * Shows keyed items through a box layout that is emptied and refilled for each new list, while the
 * widgets themselves carry over. The items are updated first, since that gives the widgets to lay
 * out, and the keyboard is given back last, once they are in the layout again.
 */
#include "keyed_list.h"

#include <QBoxLayout>

namespace velto {

KeyedList::KeyedList(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent),
      m_box(new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this))
{
    m_box->setContentsMargins(0, 0, 0, 0);
    m_box->setSpacing(0);
}

void KeyedList::setSpacing(int spacing)
{
    m_box->setSpacing(spacing);
}

void KeyedList::setItems(QList<KeyedItem> items)
{
    m_widgets = m_items.update(std::move(items));
    // The widgets kept stay where they are in the widget tree; only the layout's order is new.
    while (QLayoutItem *item = m_box->takeAt(0))
        delete item;
    // Emptying the box deleted its spacers and widget entries but no widgets, so each item's
    // spacing is added anew.
    const QList<KeyedItem> &listed = m_items.items();
    for (qsizetype index = 0; index < listed.size(); ++index) {
        const ItemPlace &place = listed.at(index).place();
        if (place.spaceBefore != 0)
            m_box->addSpacing(place.spaceBefore);
        m_box->addWidget(m_widgets.at(index), place.stretch, place.alignment);
        if (place.spaceAfter != 0)
            m_box->addSpacing(place.spaceAfter);
    }
    m_items.restoreFocus();
}

} // namespace velto
