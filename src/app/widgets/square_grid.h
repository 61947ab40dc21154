#pragma once

#include <QList>
#include <QWidget>

namespace velto {

// Square items in rows of `perRow`, `gap` apart both ways: each as large as its size hint asks,
// and all of them smaller together when a row would not fit the width, so the rows never run past
// their column. Tab visits the items in their order.
class SquareGrid : public QWidget
{
    Q_OBJECT

public:
    SquareGrid(int perRow, int gap, QWidget *parent = nullptr);

    // Shows these items, in order; those it held and no longer lists go once the event loop comes
    // round, since a tap on one may be what asked for new ones.
    void setItems(const QList<QWidget *> &items);
    [[nodiscard]] const QList<QWidget *> &items() const { return m_items; }
    // The side the items take at a width.
    [[nodiscard]] int sideAt(int width) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] int naturalSide() const;
    [[nodiscard]] int rows() const;
    void arrange();

    int m_perRow;
    int m_gap;
    QList<QWidget *> m_items;
};

} // namespace velto
