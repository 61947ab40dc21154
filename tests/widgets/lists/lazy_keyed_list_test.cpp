/*
 * Checks a list that makes only the rows near the view of a scroll pane, in the two ways it can
 * keep its place when the items change. The fixture describes items as keys with heights, so
 * positions can be worked out exactly, and measures a row by its top within the pane's viewport.
 * Tests set items or move the scroll bar, settle the events and then look again, since a row out
 * of reach may not exist. Covered are following the end, holding a widget in place, scrolling to a
 * key, and keeping the keyboard in its row.
 */
#include "support/settle.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/text_button.h"
#include "widgets/lists/lazy_keyed_list.h"
#include "widgets/scroll/scroll_pane.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {

// A row of the tests' lazy lists: a button as tall as its item asks.
class LazyListRow final : public QWidget
{
    Q_OBJECT

public:
    explicit LazyListRow(int height) : m_height(height)
    {
        m_button = new TextButton(u"row"_s, &VeltoColors::inkSoft, this);
        m_button->setObjectName(u"open"_s);
    }

    [[nodiscard]] TextButton *button() const { return m_button; }
    // The height is the item's input, so a list of rows has a total height the tests can add up.
    [[nodiscard]] QSize sizeHint() const override { return {100, m_height}; }

private:
    int m_height;
    TextButton *m_button;
};

namespace {

// The rows are 50 px high on average, so about six fill the view; the tests allow fewer than 40
// made to leave room for those kept ready around it.
constexpr int kViewHeight = 300;
constexpr int kHeading = 100;

// An item of the tests' lists: its key and its row's height.
struct Sized {
    QString key;
    int height = 40;
};

class LazyKeyedListTest : public ::testing::Test
{
protected:
    // A history stands at the bottom of its view; a plain list under a heading of 100 px.
    explicit LazyKeyedListTest(LazyKeyedList::Keeping keeping = LazyKeyedList::Keeping::rowInView)
    {
        setTheme(&m_window, AppTheme::light(VeltoThemeChoice::morning, AppFont::pretendard));
        // Made here and not at its declaration because it needs both the pane and the keeping
        // chosen by the test class.
        m_list = new LazyKeyedList(m_pane, keeping);
        if (keeping == LazyKeyedList::Keeping::rowInView) {
            // The stretch above pushes a list shorter than the view to its bottom.
            m_pane->column()->addStretch(1);
            m_pane->column()->addWidget(m_list);
        } else {
            // With the heading above, the first row's top stands at 100 while the scroll value is
            // 0.
            m_pane->column()->addSpacing(kHeading);
            m_pane->column()->addWidget(m_list);
            m_pane->column()->addStretch(1);
        }
        auto *box = new QVBoxLayout(&m_window);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_pane);
        m_window.resize(300, kViewHeight);
        m_window.show();
        m_window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // `count` rows keyed "r0", "r1" …, of 30, 50 and 70 px by turns.
    [[nodiscard]] static QList<Sized> rows(int count, int from = 0)
    {
        QList<Sized> list;
        // From index 0 on the height follows from the key: r250 and r1999 leave 1 when divided by
        // 3 and are 50 px high, r500 leaves 2 and is 70.
        for (int index = from; index < from + count; ++index)
            list.append({u"r%1"_s.arg(index), 30 + 20 * (index % 3)});
        return list;
    }

    // Sets the items and waits until the rows are made and placed. A row is made again only if its
    // key is new to the rows at hand or its height changed, and m_made counts those calls.
    void list(const QList<Sized> &sized)
    {
        QList<KeyedItem> items;
        for (const Sized &entry : sized) {
            items.append(KeyedItem(entry.key, entry.height, [this, key = entry.key](int height) {
                ++m_made;
                auto *row = new LazyListRow(height);
                row->setObjectName(key);
                return row;
            }));
        }
        m_list->setItems(std::move(items));
        test::settleEvents();
    }

    // Finds a row by the object name its maker gave it; null means that the row is not made at the
    // moment, which is normal for items far from the view.
    [[nodiscard]] LazyListRow *row(const QString &key) const { return m_list->findChild<LazyListRow *>(key); }
    // Where the row's top stands in the view; none when it is not made.
    [[nodiscard]] std::optional<int> topInView(const QString &key) const
    {
        const LazyListRow *shown = row(key);
        if (shown == nullptr)
            return std::nullopt;
        // May be negative or beyond the view's height, as rows are also made a little outside it.
        return shown->mapTo(m_pane->viewport(), QPoint(0, 0)).y();
    }
    [[nodiscard]] int madeRows() const { return int(m_list->findChildren<LazyListRow *>().size()); }
    [[nodiscard]] QScrollBar *bar() const { return m_pane->verticalScrollBar(); }

    QWidget m_window;
    ScrollPane *m_pane = new ScrollPane(ScrollPane::Height::room);
    LazyKeyedList *m_list = nullptr;
    int m_made = 0;
};

TEST_F(LazyKeyedListTest, MakesOnlyTheRowsNearTheViewAndShowsTheEndFirst)
{
    list(rows(2000));
    EXPECT_LT(madeRows(), 40) << "a view of 300 px holds about six rows";
    ASSERT_TRUE(topInView(u"r1999"_s));
    // The bottom edge of the last row, 50 px high, meets the view's at 300, so its top is at 250.
    EXPECT_EQ(*topInView(u"r1999"_s) + row(u"r1999"_s)->height(), kViewHeight) << "the newest at the bottom";
    EXPECT_FALSE(row(u"r0"_s));

    // Scrolled to the top, the first rows are made and the last ones go.
    bar()->setValue(0);
    test::settleEvents();
    EXPECT_EQ(topInView(u"r0"_s), 0);
    EXPECT_FALSE(row(u"r1999"_s));
    EXPECT_LT(madeRows(), 40);
}

// Rows of 30, 50 and 70 px add up to 150, so the first one starts halfway down the 300 px view.
TEST_F(LazyKeyedListTest, AShortListStandsAtTheBottomOfTheView)
{
    list(rows(3));
    ASSERT_TRUE(topInView(u"r2"_s));
    EXPECT_EQ(*topInView(u"r2"_s) + 70, kViewHeight);
    EXPECT_EQ(*topInView(u"r0"_s), kViewHeight - 150);
}

TEST_F(LazyKeyedListTest, WhileAtTheEndANewRowComesIntoViewAndScrolledUpTheViewStays)
{
    list(rows(500));
    list(rows(501));
    ASSERT_TRUE(topInView(u"r500"_s)) << "following the end";
    EXPECT_EQ(*topInView(u"r500"_s) + 70, kViewHeight) << "its bottom at the view's";

    // An alignment of 0 puts the row's top at the view's top. It also takes the view off the end,
    // so the rows added next must not pull it back down.
    ASSERT_TRUE(m_list->scrollToKey(u"r250"_s, 0));
    test::settleEvents();
    EXPECT_EQ(topInView(u"r250"_s), 0);
    EXPECT_FALSE(m_list->followsEnd());
    // Rows come below and above (older history): the row at the top stays where it is.
    list(rows(100, -100) + rows(503));
    EXPECT_EQ(topInView(u"r250"_s), 0);
}

// Each case holds a button, changes the height of another row and expects the button at the very
// same point of the view. Scrolling alone cannot always do this: at scroll value 0, a row above
// that shrinks by 24 px calls for 24 px of room above the list's rows. Once let go, that room has
// to vanish again.
TEST_F(LazyKeyedListTest, AHeldWidgetStaysWhereItStandsWhileRowsAroundItChangeHeightUntilLetGo)
{
    struct Case {
        const char *name;
        int count;   // 40 rows more than fill the view; 3 stand at its bottom
        bool atTop;  // scrolled to the top, where the view cannot go higher
        int held;    // the row holding the widget held, by index
        int changed; // the row that grows or shrinks
        int by;
    };
    const Case cases[] = {
        {"at the end, a row above grows", 40, false, 37, 36, 24},
        {"at the end, a row below grows", 40, false, 37, 38, 24},
        {"at the end, a row above shrinks", 40, false, 37, 36, -24},
        {"at the end, a row below shrinks", 40, false, 37, 39, -24},
        {"at the top, a row above shrinks", 40, true, 1, 0, -24},
        {"at the top, a row below grows", 40, true, 1, 2, 24},
        {"short, a row above grows", 3, false, 1, 0, 24},
        {"short, a row below grows", 3, false, 1, 2, 24},
        {"short, a row above shrinks", 3, false, 1, 0, -24},
        {"short, a row below shrinks", 3, false, 1, 2, -24},
    };
    int from = 0;
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        // Gives each case keys of its own, so no row is carried over from the case before.
        from += 100;
        QList<Sized> sized = rows(each.count, from);
        list(sized);
        // The list is shared by the cases, so one that scrolled to the top must not leave the next
        // one there.
        m_list->followEnd();
        test::settleEvents();
        if (each.atTop) {
            bar()->setValue(0);
            test::settleEvents();
        }
        const QString key = sized.at(each.held).key;
        ASSERT_TRUE(topInView(key));
        const QPointer<TextButton> button = row(key)->button();
        // Taken from the button and not its row, since the button is the widget being held.
        const QPoint place = button->mapTo(m_pane->viewport(), QPoint(0, 0));
        m_list->holdInPlace(button);

        sized[each.changed].height += each.by;
        list(sized);
        // The held row's own height is unchanged, so it must be neither remade nor dropped; the
        // pointer would be null otherwise.
        ASSERT_TRUE(button);
        EXPECT_EQ(button->mapTo(m_pane->viewport(), QPoint(0, 0)), place);

        // Let go, the list leaves no room around its rows and goes back to the end it followed.
        m_list->letGoOf(row(key));
        test::settleEvents();
        // In the long cases the first or last row may be too far from the view to exist, and then
        // there is nothing to measure.
        if (const LazyListRow *first = row(sized.first().key)) {
            EXPECT_EQ(first->y(), 0) << "room left above";
        }
        if (const LazyListRow *last = row(sized.last().key)) {
            EXPECT_EQ(last->geometry().bottom() + 1, m_list->height()) << "room left below";
        }
        if (!each.atTop) {
            ASSERT_TRUE(topInView(sized.last().key));
            // Reads the height after the change, which matters in the case where the last row
            // itself shrinks.
            EXPECT_EQ(*topInView(sized.last().key) + sized.last().height, kViewHeight);
        }
    }
}

// Holding fixes a widget against changes of height, not against scrolling. The scroll of 20 px
// moves the place to be kept, and it also leaves the end, so letting go must not jump back there.
TEST_F(LazyKeyedListTest, AHeldRowScrolledByTheUserStaysWhereTheyTookIt)
{
    QList<Sized> sized = rows(40);
    list(sized);
    LazyListRow *held = row(u"r37"_s);
    ASSERT_TRUE(held);
    m_list->holdInPlace(held);
    bar()->setValue(bar()->value() - 20);
    test::settleEvents();
    // Measured after the scroll: this is the place the row has to keep while r36 above it grows
    // from 30 to 54 px.
    const int top = *topInView(u"r37"_s);

    sized[36].height += 24;
    list(sized);
    EXPECT_EQ(topInView(u"r37"_s), top);
    m_list->letGoOf(held);
    test::settleEvents();
    EXPECT_EQ(topInView(u"r37"_s), top) << "scrolled away from the end, the view stays on its rows";
}

class PlainLazyKeyedListTest : public LazyKeyedListTest
{
protected:
    // The other way of keeping: the scroll value stays when items change, so rows added above push
    // the others down.
    PlainLazyKeyedListTest() : LazyKeyedListTest(LazyKeyedList::Keeping::scrollValue) {}
};

TEST_F(PlainLazyKeyedListTest, StandsAtTheTopMakingOnlyRowsNearTheViewAndKeepsTheScrollValue)
{
    // The same 2000 items end at the bottom in the other fixture; here the view must stay at the
    // top, under the heading.
    list(rows(2000));
    EXPECT_EQ(bar()->value(), 0) << "not taken to the end";
    EXPECT_EQ(topInView(u"r0"_s), kHeading);
    EXPECT_LT(madeRows(), 40);

    // A row coming first while the view is at the top shows there.
    list(rows(1, -1) + rows(2000));
    EXPECT_EQ(bar()->value(), 0);
    EXPECT_EQ(topInView(u"r-1"_s), kHeading);

    // Taken to a row once, the view then stays where the user scrolls it, rows coming or not.
    ASSERT_TRUE(m_list->scrollToKey(u"r700"_s, 0));
    test::settleEvents();
    EXPECT_EQ(topInView(u"r700"_s), 0);
    bar()->setValue(bar()->value() - 200);
    test::settleEvents();
    // Read back once the rows around the new position are made, since this settled value is the
    // one to be kept.
    const int value = bar()->value();
    list(rows(2, -3) + rows(2000));
    EXPECT_EQ(bar()->value(), value);
    EXPECT_FALSE(m_list->followsEnd());
    // In this way of keeping it is a single trip to the end: when r2000 arrives afterwards, r1999
    // still has to be there.
    m_list->followEnd();
    test::settleEvents();
    ASSERT_TRUE(topInView(u"r1999"_s));
    EXPECT_EQ(*topInView(u"r1999"_s) + 50, kViewHeight) << "the last row's bottom at the view's";
    list(rows(2, -3) + rows(2001));
    EXPECT_TRUE(topInView(u"r1999"_s)) << "the row before the new last one is still in view";
}

TEST_F(LazyKeyedListTest, ScrollingToAKeyFarAwayMakesItsRowAtTheAlignment)
{
    list(rows(2000));
    ASSERT_FALSE(row(u"r7"_s));
    ASSERT_TRUE(m_list->scrollToKey(u"r7"_s, 0.4));
    test::settleEvents();
    ASSERT_TRUE(row(u"r7"_s));
    EXPECT_EQ(m_list->widget(u"r7"_s), row(u"r7"_s));
    // The alignment shares out the room the row leaves free: r7 is 50 px high, so 0.4 * (300 - 50)
    // puts its top at 100. One pixel is allowed for rounding.
    EXPECT_NEAR(*topInView(u"r7"_s), 0.4 * (kViewHeight - 50), 1);
    // A key that is not listed is reported by the result and does not throw.
    EXPECT_FALSE(m_list->scrollToKey(u"gone"_s, 0.4));
}

TEST_F(LazyKeyedListTest, RowsWithEqualInputsStayAndTheKeyboardStaysInARowScrolledAway)
{
    list(rows(2000));
    const QPointer<LazyListRow> last = row(u"r1999"_s);
    ASSERT_TRUE(last);
    // Equal keys and heights must call no maker at all, so the count has to stand still over the
    // second list.
    const int made = m_made;
    list(rows(2000));
    EXPECT_EQ(row(u"r1999"_s), last.data()) << "kept, not made anew";
    EXPECT_EQ(m_made, made);

    last->button()->setFocus(Qt::TabFocusReason);
    bar()->setValue(0);
    test::settleEvents();
    // At scroll value 0 this row is some 100,000 px away and would normally be dropped; the focus
    // is what keeps it.
    ASSERT_TRUE(last) << "the row holding the keyboard stays";
    EXPECT_TRUE(last->button()->hasFocus());

    // Its inputs change while the keyboard is in it: the new row takes the keyboard.
    QList<Sized> changed = rows(2000);
    // Grows from 50 to 90 px, which forces a new row although the item is far outside the view.
    changed.last().height = 90;
    list(changed);
    ASSERT_TRUE(row(u"r1999"_s));
    EXPECT_NE(row(u"r1999"_s), last.data());
    EXPECT_TRUE(row(u"r1999"_s)->button()->hasFocus());
}

// Walks 60 rows up from r1999 to r1939 and back down again. That is far more than are made at one
// time, so each step needs the next row to be ready and scrolled fully into view.
TEST_F(LazyKeyedListTest, TabGoesThroughTheRowsInTheirOrderMakingThoseNotYetMade)
{
    list(rows(2000));
    // Rows made while scrolling come later in Qt's own chain than those made before them.
    bar()->setValue(bar()->maximum() / 2);
    // Settling between the two jumps lets the middle rows really be made before the view returns
    // to the end.
    test::settleEvents();
    bar()->setValue(bar()->maximum());
    test::settleEvents();
    row(u"r1999"_s)->button()->setFocus(Qt::TabFocusReason);

    const auto focusedRow = [this]() -> QString {
        const QWidget *focused = QApplication::focusWidget();
        // The focus sits on a row's button, so the parent carries the key; an empty string stands
        // for no focus or no parent and matches no expected key.
        return focused != nullptr && focused->parentWidget() != nullptr ? focused->parentWidget()->objectName()
                                                                        : QString();
    };
    const auto inView = [this](const QString &key) {
        const std::optional<int> top = topInView(key);
        // The row is looked up only once its top is known, so one that is not made gives false and
        // no null is followed.
        return top && *top >= 0 && *top + row(key)->height() <= kViewHeight;
    };
    for (int step = 1; step <= 60; ++step) {
        // The focused widget is asked for anew at each step, because the key has to go to the
        // button the last step reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        test::settleEvents();
        const QString expected = u"r%1"_s.arg(1999 - step);
        ASSERT_EQ(focusedRow(), expected) << "Shift+Tab " << step;
        EXPECT_TRUE(inView(expected)) << expected.toStdString();
    }
    for (int step = 1; step <= 60; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        test::settleEvents();
        const QString expected = u"r%1"_s.arg(1939 + step);
        ASSERT_EQ(focusedRow(), expected) << "Tab " << step;
        EXPECT_TRUE(inView(expected)) << expected.toStdString();
    }
    EXPECT_LT(madeRows(), 40) << "rows left behind go again";
}

} // namespace
} // namespace velto

#include "lazy_keyed_list_test.moc"
