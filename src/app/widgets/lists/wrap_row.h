#pragma once

#include "keyed_items.h"

#include <QList>
#include <QWidget>

namespace velto {

// Keyed items (`KeyedItems`) side by side at their own sizes, wrapping onto a new row when the width
// runs out, with fixed gaps between them and between the rows. A new list keeps the widget of every
// item it lists again with equal inputs, puts the widgets in its order and drops the rest.
class WrapRow : public QWidget
{
    Q_OBJECT

public:
    WrapRow(int gap, int rowGap, QWidget *parent = nullptr);

    void setItems(QList<KeyedItem> items);
    [[nodiscard]] const QList<QWidget *> &items() const { return m_items; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Lays the items out for `width`, moving them when `place`; the height they take.
    int arrange(int width, bool place) const;

    int m_gap;
    int m_rowGap;
    KeyedItems m_keyed{this};
    QList<QWidget *> m_items;
};

} // namespace velto
