/*
 * Checks where a SquareGrid puts its items and how large it makes them. Items keep the side they
 * ask for while a full row fits; in a narrower grid they share one smaller side, rounded down to
 * whole pixels. A list passed to setItems() replaces the one before, in position and in focus
 * order.
 */
#include "widgets/square_grid.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace velto {
namespace {

// A square item asking for 36 px, as a colour swatch does.
class Square final : public QWidget
{
public:
    Square() { setFocusPolicy(Qt::TabFocus); }
    [[nodiscard]] QSize sizeHint() const override { return {36, 36}; }
};

[[nodiscard]] QList<QWidget *> squares(int count)
{
    // The squares have no parent until setItems() takes them into the grid.
    QList<QWidget *> made;
    for (int index = 0; index < count; ++index)
        made.append(new Square);
    return made;
}

TEST(SquareGrid, ItemsKeepTheirSideUntilARowWouldNotFitThenShrinkTogether)
{
    struct Case {
        int width;
        int side;
    };
    // Seven 36-px items 12 px apart need 324 px.
    for (const Case c : {Case{400, 36}, Case{324, 36}, Case{320, 35}, Case{280, 29}}) {
        // Seven columns have six gaps, 72 px together: a width of 320 leaves 248 / 7 = 35, and 280
        // leaves 208 / 7 = 29.
        const auto grid = std::make_unique<SquareGrid>(7, 12);
        grid->setItems(squares(13));
        grid->resize(c.width, grid->heightForWidth(c.width));
        grid->show();
        // 13 items make two rows with one gap between them.
        EXPECT_EQ(grid->heightForWidth(c.width), 2 * c.side + 12) << c.width;
        for (qsizetype index = 0; index < grid->items().size(); ++index) {
            const QRect place = grid->items().at(index)->geometry();
            EXPECT_EQ(place.size(), QSize(c.side, c.side)) << c.width;
            EXPECT_EQ(place.topLeft(), QPoint(int(index % 7) * (c.side + 12), int(index / 7) * (c.side + 12)))
                << c.width << " item " << index;
            EXPECT_LE(place.right(), c.width - 1) << c.width << " item " << index;
        }
    }
}

TEST(SquareGrid, NewItemsTakeTheirPlacesInTheGridAndInTabOrder)
{
    QWidget window;
    auto *grid = new SquareGrid(7, 12, &window);
    const QList<QWidget *> first = squares(3);
    grid->setItems(first);
    // A new item before the last, as a colour picked on the wheel comes before the wheel's swatch.
    auto *added = new Square;
    grid->setItems({first.at(0), first.at(1), added, first.at(2)});
    grid->resize(400, 36);
    window.show();
    EXPECT_EQ(added->geometry().topLeft(), QPoint(2 * 48, 0));
    EXPECT_EQ(first.at(2)->geometry().topLeft(), QPoint(3 * 48, 0));
    EXPECT_EQ(first.at(1)->nextInFocusChain(), added);
    EXPECT_EQ(added->nextInFocusChain(), first.at(2));

    grid->setItems({added});
    // No event loop runs here, so widgets given up through deleteLater() would linger; their
    // deferred deletes are sent by hand before counting.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid->findChildren<Square *>().size(), 1) << "those no longer listed are gone";
}

} // namespace
} // namespace velto
