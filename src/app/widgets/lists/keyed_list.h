#pragma once

#include "keyed_items.h"

#include <QWidget>

class QBoxLayout;

namespace velto {

// A column of keyed items, or a line of them across, in place of a layout emptied and filled anew:
// a new list keeps the widget of every item it lists again with equal inputs (`KeyedItems`), puts
// the widgets in its order and drops the rest.
class KeyedList : public QWidget
{
    Q_OBJECT

public:
    explicit KeyedList(Qt::Orientation orientation = Qt::Vertical, QWidget *parent = nullptr);

    // The room between two items; none at first.
    void setSpacing(int spacing);
    void setItems(QList<KeyedItem> items);
    [[nodiscard]] const QList<QWidget *> &widgets() const { return m_widgets; }
    // The widget shown for the key; null when the key is not listed.
    [[nodiscard]] QWidget *widget(const QString &key) const { return m_items.widget(key); }

private:
    QBoxLayout *m_box;
    KeyedItems m_items{this};
    QList<QWidget *> m_widgets;
};

} // namespace velto
