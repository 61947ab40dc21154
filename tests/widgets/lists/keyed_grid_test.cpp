/*
 * Checks how a keyed grid sizes and places its tiles, and which tiles survive a new set of items.
 * The items are plain squares keyed by a string. The two sizing modes are measured at several
 * widths against worked numbers, each on a fresh grid given the height it asks for at that width.
 * The last test replaces the items of one grid twice and follows the tiles by pointer.
 */
#include "widgets/lists/keyed_grid.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A square item asking for 36 px, as a colour swatch does.
class Square final : public QWidget
{
public:
    explicit Square(const QString &key)
    {
        setObjectName(key);
        setFocusPolicy(Qt::TabFocus);
    }
    [[nodiscard]] QSize sizeHint() const override { return {36, 36}; }
};

// The input is the constant 0, so an item listed again under the same key counts as unchanged and
// its tile can stay.
[[nodiscard]] KeyedItem square(const QString &key)
{
    return KeyedItem(key, 0, [key](int) { return new Square(key); });
}

[[nodiscard]] QList<KeyedItem> squares(int count)
{
    QList<KeyedItem> made;
    for (int index = 0; index < count; ++index)
        made.append(square(QString::number(index)));
    return made;
}

// Thirteen items in seven columns make two rows, hence a height of twice the side plus one gap. At
// 320 px the six gaps take 72, and 248 / 7 is rounded down to 35; at 280 px, 208 / 7 gives 29.
TEST(KeyedGrid, ItemsKeepTheSideTheyAskUntilARowWouldNotFitThenShrinkTogether)
{
    struct Case {
        int width;
        int side;
    };
    // Seven 36-px items 12 px apart need 324 px.
    for (const Case c : {Case{400, 36}, Case{324, 36}, Case{320, 35}, Case{280, 29}}) {
        const auto grid = std::make_unique<KeyedGrid>(7, 12, KeyedGrid::Sizing::asked);
        grid->setItems(squares(13));
        grid->resize(c.width, grid->heightForWidth(c.width));
        grid->show();
        EXPECT_EQ(grid->heightForWidth(c.width), 2 * c.side + 12) << c.width;
        for (qsizetype index = 0; index < grid->tiles().size(); ++index) {
            const QRect place = grid->tiles().at(index)->geometry();
            EXPECT_EQ(place.size(), QSize(c.side, c.side)) << c.width;
            EXPECT_EQ(place.topLeft(), QPoint(int(index % 7) * (c.side + 12), int(index / 7) * (c.side + 12)))
                << c.width << " item " << index;
            // QRect::right() is the last pixel inside the rectangle, so the limit is the width
            // less one.
            EXPECT_LE(place.right(), c.width - 1) << c.width << " item " << index;
        }
    }
}

// With two columns in 208 px a side is (208 - 8) / 2 = 100, and three rows take 3 * 100 + 2 * 8 =
// 316. With three columns in 218 px a side is 67.33, and two rows take 142.67, rounded to 143. The
// side stays a fraction; rounding comes only with the finished height and position.
TEST(KeyedGrid, FillingTilesShareTheWidthAndTheRowsAreAsHighAsTheyTake)
{
    struct Case {
        int columns;
        int width;
        double side;
        int height;
    };
    // Five tiles 8 px apart.
    for (const Case c : {Case{2, 208, 100, 316}, Case{3, 218, 202.0 / 3, 143}, Case{3, 100, 28, 64}}) {
        const auto grid = std::make_unique<KeyedGrid>(c.columns, 8, KeyedGrid::Sizing::fill);
        grid->setItems(squares(5));
        grid->resize(c.width, grid->heightForWidth(c.width));
        grid->show();
        EXPECT_DOUBLE_EQ(grid->side(), c.side) << c.width;
        EXPECT_EQ(grid->heightForWidth(c.width), c.height) << c.width;
        // The item at index columns is the first of the second row: for the 67.33 px side it
        // stands at 75.
        EXPECT_EQ(grid->tiles().at(c.columns)->geometry().topLeft(), QPoint(0, qRound(c.side + 8))) << c.width;
        EXPECT_EQ(grid->sizeHint().width(), c.columns * 80 + (c.columns - 1) * 8)
            << "80-px tiles until it is given a width";
    }
}

TEST(KeyedGrid, NewItemsTakeTheirPlacesInTheGridAndInTabOrderBesideTheTilesThatStay)
{
    QWidget window;
    auto *grid = new KeyedGrid(7, 12, KeyedGrid::Sizing::asked, &window);
    grid->setItems({square(u"a"_s), square(u"b"_s), square(u"wheel"_s)});
    const QPointer<QWidget> a = grid->tile(u"a"_s);
    const QPointer<QWidget> b = grid->tile(u"b"_s);
    const QPointer<QWidget> wheel = grid->tile(u"wheel"_s);
    // A new item before the last, as a colour picked on the wheel comes before the wheel's swatch.
    grid->setItems({square(u"a"_s), square(u"b"_s), square(u"added"_s), square(u"wheel"_s)});
    // Made after the wheel's tile, so Qt's own focus chain would put it behind that one; the grid
    // has to move it.
    QWidget *added = grid->tile(u"added"_s);
    grid->resize(400, 36);
    window.show();
    EXPECT_EQ(grid->tile(u"a"_s), a.data());
    EXPECT_EQ(grid->tile(u"wheel"_s), wheel.data());
    // One step is 36 px of tile and 12 px of gap.
    EXPECT_EQ(added->geometry().topLeft(), QPoint(2 * 48, 0));
    EXPECT_EQ(wheel->geometry().topLeft(), QPoint(3 * 48, 0));
    EXPECT_EQ(b->nextInFocusChain(), added);
    EXPECT_EQ(added->nextInFocusChain(), wheel.data());

    grid->setItems({square(u"added"_s)});
    // No event loop runs here, so pending deleteLater calls are carried out by hand before the
    // tiles are counted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid->findChildren<Square *>().size(), 1) << "those no longer listed are gone";
    EXPECT_EQ(grid->tile(u"added"_s), added);
}

} // namespace
} // namespace velto
