#pragma once

#include "keyed_items.h"

#include <QWidget>

namespace velto {

// Keyed items (`KeyedItems`) as square tiles in rows of a fixed number, with the same gap between
// rows and columns; as high as its rows, so that it never scrolls on its own. A new list keeps the
// tile of every item it lists again with equal inputs, puts the tiles in its order (Tab visits them
// in it) and drops the rest.
class KeyedGrid : public QWidget
{
    Q_OBJECT

public:
    // How large the tiles are.
    enum class Sizing {
        // They share the grid's width.
        fill,
        // As large as the largest size hint asks, all smaller together when a row would not fit the
        // width, so the rows never run past their column.
        asked,
    };

    KeyedGrid(int columns, int gap, Sizing sizing, QWidget *parent = nullptr);

    void setColumns(int columns);
    void setItems(QList<KeyedItem> items);
    [[nodiscard]] const QList<QWidget *> &tiles() const { return m_tiles; }
    // The tile shown for the key; null when the key is not listed.
    [[nodiscard]] QWidget *tile(const QString &key) const { return m_items.widget(key); }
    // The side of a tile at a width, and at the grid's own.
    [[nodiscard]] double sideAt(int width) const;
    [[nodiscard]] double side() const { return sideAt(width()); }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The side a tile takes when there is room for it.
    [[nodiscard]] int preferredSide() const;
    void place();

    int m_columns;
    int m_gap;
    Sizing m_sizing;
    KeyedItems m_items{this};
    QList<QWidget *> m_tiles;
};

} // namespace velto
