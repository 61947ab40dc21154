#pragma once

#include <QWidget>

#include <vector>

namespace velto {

// Square tiles in rows of a fixed number, with the same gap between rows and columns, as wide as
// the grid; as high as its rows, so that it never scrolls on its own.
class TileGrid : public QWidget
{
    Q_OBJECT

public:
    TileGrid(int columns, int gap, QWidget *parent = nullptr);

    void setColumns(int columns);
    // Takes the tiles in order, in place of the ones it held.
    void setTiles(const std::vector<QWidget *> &tiles);
    [[nodiscard]] const std::vector<QWidget *> &tiles() const { return m_tiles; }
    // The tile whose stable key is `key`, so that a new list can keep the tiles it shows already.
    [[nodiscard]] QWidget *tile(const QString &key) const;
    // The side of a tile at the grid's width.
    [[nodiscard]] double side() const { return sideAt(width()); }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] double sideAt(int width) const;
    void place();

    int m_columns;
    int m_gap;
    std::vector<QWidget *> m_tiles;
};

} // namespace velto
