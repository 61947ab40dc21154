/*
 * Checks how a keyed list carries its widgets from one set of items to the next: which stay, which
 * are made anew, and what becomes of hover, focus and widgets held elsewhere. Tests describe a
 * list as keys and texts; the fixture turns these into items whose makers count their calls, sets
 * them and lets the events settle, since rows are dropped and laid out by then. Identity is
 * followed with QPointers, which turn null when a row is destroyed. The last tests measure
 * spacing, alignment and stretch.
 */
#include "support/gui/pointer.h"
#include "support/settle.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/text_button.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/lists/keyed_list.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

// A row of the tests' lists: a frame around a button that says the item's text.
class KeyedListRow final : public QWidget
{
    Q_OBJECT

public:
    explicit KeyedListRow(const QString &text)
    {
        // Created without a parent; adding it to the row's layout below makes it the row's child,
        // which the row then deletes.
        m_button = new TextButton(text, &VeltoColors::inkSoft);
        m_button->setObjectName(u"open"_s);
        auto *box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_button);
    }

    [[nodiscard]] TextButton *button() const { return m_button; }
    // Brings the row up to a new text in place.
    void setData(const QString &text) { m_button->setText(text); }

private:
    TextButton *m_button;
};

namespace {

// An item of the tests' lists: its key and the text its row shows.
struct Listed {
    QString key;
    QString text;
};

using Row = KeyedListRow;

// Puts one vertical list with 4 px spacing at the top of an active window. The window owns the
// list through its layout, so tests never delete it.
class KeyedListTest : public ::testing::Test
{
protected:
    KeyedListTest()
    {
        setTheme(&m_window, AppTheme::light(VeltoThemeChoice::morning, AppFont::pretendard));
        m_list->setSpacing(4);
        auto *box = new QVBoxLayout(&m_window);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_list);
        // Takes the rest of the window's height, so the list is no taller than its rows need.
        box->addStretch(1);
        m_window.resize(300, 400);
        m_window.show();
        m_window.activateWindow();
        // Focus and hover need an active window. This is an expectation because gtest's fatal
        // assertions cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // The row of each item made anew.
    [[nodiscard]] KeyedItem row(const Listed &listed)
    {
        // The text is the item's input and the key is captured apart from it, so a changed text
        // calls the maker again while the key still names the row. The maker writes to m_made
        // through this, so the items must not outlive the fixture.
        return KeyedItem(listed.key, listed.text, [this, key = listed.key](const QString &text) {
            ++m_made;
            auto *row = new Row(text);
            row->setObjectName(key);
            return row;
        });
    }

    void show(const QList<Listed> &items)
    {
        QList<KeyedItem> rows;
        for (const Listed &listed : items)
            rows.append(row(listed));
        m_list->setItems(std::move(rows));
        // Without this, dropped rows could still exist and new ones have no place yet when the
        // test looks at them.
        test::settleEvents();
    }

    // The rows by key, as they stand from the top.
    [[nodiscard]] QList<Row *> rowsFromTheTop() const
    {
        QList<Row *> rows;
        for (QWidget *widget : m_list->widgets()) {
            if (auto *shown = qobject_cast<Row *>(widget); shown != nullptr && shown->isVisible())
                rows.append(shown);
        }
        // Sorting by the y position checks where the rows really stand, whatever order widgets()
        // returns them in.
        std::sort(rows.begin(), rows.end(), [](const Row *a, const Row *b) { return a->y() < b->y(); });
        return rows;
    }

    [[nodiscard]] Row *rowOf(const QString &key) const { return qobject_cast<Row *>(m_list->widget(key)); }

    QWidget m_window;
    KeyedList *m_list = new KeyedList;
    // Counts the rows made by row()'s makers; tests set it back to 0 before the step they measure.
    int m_made = 0;
    test::Pointer m_pointer;
};

// Each case shows one list, then another, and compares three things: the rows on screen in their
// order, the rows that are still the same widget, and the number of maker calls. For "one input
// changed" a and d stay, so one row is made out of three; for "a key listed twice" the single old
// row serves one place and one more is made.
TEST_F(KeyedListTest, ARowStaysWhileItsInputsAreEqualAndTheRestIsMadeOrDropped)
{
    struct Case {
        const char *what;
        QList<Listed> before;
        QList<Listed> after;
        // The keys whose rows stay the very same widgets.
        QStringList kept;
    };
    const Listed a{u"a"_s, u"가"_s};
    const Listed b{u"b"_s, u"나"_s};
    const Listed d{u"d"_s, u"다"_s};
    const Listed changedB{u"b"_s, u"나나"_s};
    const QList<Case> cases{
        {"the same list", {a, b, d}, {a, b, d}, {u"a"_s, u"b"_s, u"d"_s}},
        {"one input changed", {a, b, d}, {a, changedB, d}, {u"a"_s, u"d"_s}},
        {"a new order", {a, b, d}, {d, a, b}, {u"a"_s, u"b"_s, u"d"_s}},
        {"a new order and a change", {a, b, d}, {changedB, d, a}, {u"a"_s, u"d"_s}},
        {"a key no longer listed", {a, b, d}, {a, d}, {u"a"_s, u"d"_s}},
        {"a new key in the middle", {a, d}, {a, b, d}, {u"a"_s, u"d"_s}},
        {"the same inputs under another key", {a}, {{u"z"_s, a.text}}, {}},
        {"a key listed twice", {a}, {a, a}, {u"a"_s}},
        {"nothing listed", {a, b}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the list so that no row of the previous case, which used the same keys, is taken
        // over into this one.
        m_list->setItems({});
        show(c.before);
        // QPointers rather than plain pointers: a new row allocated at a destroyed one's address
        // would otherwise pass for it.
        QHash<QString, QPointer<Row>> before;
        for (Row *shown : rowsFromTheTop())
            before.insert(shown->objectName(), shown);
        m_made = 0;

        show(c.after);

        const QList<Row *> rows = rowsFromTheTop();
        // Fatal, because the loop below indexes the new items by the rows found.
        ASSERT_EQ(rows.size(), c.after.size());
        QSet<Row *> stayed;
        for (qsizetype index = 0; index < rows.size(); ++index) {
            const Listed &listed = c.after.at(index);
            EXPECT_EQ(rows.at(index)->objectName(), listed.key) << "in the list's order";
            EXPECT_EQ(rows.at(index)->button()->text(), listed.text);
            // With a key listed twice only one of its rows can match, and the set holds that one
            // once.
            if (before.value(listed.key) == rows.at(index))
                stayed.insert(rows.at(index));
        }
        for (const QString &key : c.kept)
            EXPECT_TRUE(stayed.contains(before.value(key).data())) << key.toStdString() << " stays";
        EXPECT_EQ(stayed.size(), c.kept.size()) << "every other row is made anew";
        EXPECT_EQ(m_made, c.after.size() - c.kept.size());
        // A row replaced under the same key has to be destroyed as well, not just one whose key
        // left the list.
        for (auto shown = before.cbegin(); shown != before.cend(); ++shown) {
            if (!c.kept.contains(shown.key())) {
                EXPECT_TRUE(shown.value().isNull()) << shown.key().toStdString() << " is gone";
            }
        }
    }
}

// Moving a row by removing it and adding it again would send its button focus or leave events even
// if the end state looked the same. The test therefore counts events during the change as well as
// checking the state after it.
TEST_F(KeyedListTest, ARowThatStaysKeepsItsHoverAndItsFocusThroughANewOrder)
{
    show({{u"a"_s, u"가"_s}, {u"b"_s, u"나"_s}, {u"c"_s, u"다"_s}});
    Row *hovered = rowOf(u"a"_s);
    Row *focused = rowOf(u"b"_s);
    m_pointer.hover(hovered->button());
    focused->button()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(hovered->button()->isHovered());
    ASSERT_TRUE(showsFocusRing(*focused->button()));
    int focusChanges = 0;
    struct Counter final : QObject {
        int &count;
        explicit Counter(int &counted) : count(counted) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn || event->type() == QEvent::Leave)
                ++count;
            // Returning false lets the event through, so counting does not alter what the buttons
            // do.
            return false;
        }
    } counter(focusChanges);
    // Installed only once hover and focus are in place, so the events that set them up are not
    // counted.
    focused->button()->installEventFilter(&counter);
    hovered->button()->installEventFilter(&counter);

    // The hovered row stays where the pointer is; the focused one moves down past a row made anew.
    show({{u"a"_s, u"가"_s}, {u"c"_s, u"다다"_s}, {u"b"_s, u"나"_s}});

    EXPECT_EQ(rowOf(u"a"_s), hovered);
    EXPECT_EQ(rowOf(u"b"_s), focused);
    EXPECT_TRUE(hovered->button()->isHovered());
    EXPECT_TRUE(focused->button()->hasFocus());
    EXPECT_TRUE(showsFocusRing(*focused->button()));
    EXPECT_EQ(focusChanges, 0) << "neither row noticed the new list";
}

// The changed text forces a new row for b while the old one holds the focus. Qt would pass the
// focus on when the old button goes, so the list has to give it to the same button in the new row.
TEST_F(KeyedListTest, ARowMadeAnewTakesTheKeyboardsPlaceFromTheOneItReplaces)
{
    show({{u"a"_s, u"가"_s}, {u"b"_s, u"나"_s}});
    const QPointer<Row> old = rowOf(u"b"_s);
    old->button()->setFocus(Qt::TabFocusReason);

    show({{u"a"_s, u"가"_s}, {u"b"_s, u"나나"_s}});

    EXPECT_TRUE(old.isNull());
    Row *made = rowOf(u"b"_s);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->button()->hasFocus()) << "not the next row's, as if Tab had been pressed";
    EXPECT_TRUE(showsFocusRing(*made->button()));
}

// Nothing replaces b here, so the list itself takes the focus and neither neighbour gets it.
TEST_F(KeyedListTest, TheKeyboardInADroppedRowStaysWithTheList)
{
    show({{u"a"_s, u"가"_s}, {u"b"_s, u"나"_s}, {u"c"_s, u"다"_s}});
    rowOf(u"b"_s)->button()->setFocus(Qt::TabFocusReason);

    show({{u"a"_s, u"가"_s}, {u"c"_s, u"다"_s}});

    EXPECT_TRUE(m_list->hasFocus()) << "not the next row's, as if Tab had been pressed";
    EXPECT_FALSE(rowOf(u"c"_s)->button()->hasFocus());
}

TEST_F(KeyedListTest, AMakerGivenThePreviousWidgetMayBringItUpToDateOrHoldIt)
{
    int made = 0;
    // The maker's second argument is the widget made before under this key, or null the first
    // time. Only the null case is counted, so the count stays 1 when the second list reuses the
    // row.
    const auto updated = [&made](const QString &text) {
        return KeyedItem(u"kept"_s, text, [&made](const QString &shown, QWidget *previous) {
            made += previous == nullptr ? 1 : 0;
            return updatedOrNew<Row>(previous, shown);
        });
    };
    // A row whose new inputs wrap the old widget in a frame.
    const auto framed = [](const QString &text) {
        return KeyedItem(u"framed"_s, text, [](const QString &shown, QWidget *previous) -> QWidget * {
            if (previous == nullptr)
                return new Row(shown);
            auto *frame = new QWidget;
            auto *box = new QVBoxLayout(frame);
            // Reparents the old row into the frame. The list must then leave it alone, though it
            // is no longer the widget for its key.
            box->addWidget(previous);
            return frame;
        });
    };
    m_list->setItems({updated(u"가"_s), framed(u"가"_s)});
    test::settleEvents();
    const QPointer<QWidget> first = m_list->widget(u"kept"_s);
    // On the first pass the item's widget is the bare row; on the second this same row sits inside
    // the frame.
    const QPointer<QWidget> inner = m_list->widget(u"framed"_s);

    m_list->setItems({updated(u"나"_s), framed(u"나"_s)});
    test::settleEvents();

    EXPECT_EQ(m_list->widget(u"kept"_s), first.data());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(static_cast<Row *>(first.data())->button()->text(), u"나"_s);
    ASSERT_FALSE(inner.isNull()) << "the frame holds it";
    EXPECT_TRUE(m_list->widget(u"framed"_s)->isAncestorOf(inner));
}

// A row whose parent is no longer the list must survive being dropped from it; its new parent now
// owns it and deletes it at the end of the test.
TEST_F(KeyedListTest, AWidgetAnotherHasTakenInIsLeftToIt)
{
    show({{u"a"_s, u"가"_s}, {u"b"_s, u"나"_s}});
    const QPointer<Row> taken = rowOf(u"a"_s);
    QWidget elsewhere;
    taken->setParent(&elsewhere);

    show({});

    EXPECT_FALSE(taken.isNull());
    EXPECT_EQ(taken->parentWidget(), &elsewhere);
}

TEST_F(KeyedListTest, ItemsStandWithTheRoomAndAlignmentTheyAskFor)
{
    m_list->setItems({row({u"a"_s, u"가"_s}).placed({.spaceAfter = 10}),
                      row({u"b"_s, u"나"_s}).placed({.spaceBefore = 6, .alignment = Qt::AlignHCenter})});
    test::settleEvents();
    Row *a = rowOf(u"a"_s);
    Row *b = rowOf(u"b"_s);
    EXPECT_EQ(a->y(), 0);
    EXPECT_EQ(a->width(), m_list->width());
    // The three distances add up, 20 px in all: with a first row 30 px high the second would start
    // at 50.
    EXPECT_EQ(b->y(), a->height() + 10 + 4 + 6) << "its room, the list's spacing and the next one's room";
    EXPECT_EQ(b->geometry().center().x(), m_list->rect().center().x());
    // Centred, the row keeps its own width; without an alignment, as a shows, it fills the list.
    EXPECT_LT(b->width(), m_list->width());

    auto *across = new KeyedList(Qt::Horizontal);
    m_window.layout()->addWidget(across);
    across->setItems({row({u"c"_s, u"다"_s}), row({u"d"_s, u"라"_s}).placed({.spaceBefore = 8})});
    test::settleEvents();
    const QWidget *c = across->widget(u"c"_s);
    const QWidget *d = across->widget(u"d"_s);
    // QRect::right() is the last pixel inside, so the next free one is a pixel further; the
    // fixture's 4 px spacing was not set on this list.
    EXPECT_EQ(d->x(), c->geometry().right() + 1 + 8);
    EXPECT_EQ(d->y(), c->y());
}

TEST_F(KeyedListTest, AnItemWithAStretchTakesTheRoomTheOthersLeave)
{
    m_list->setFixedHeight(400);
    const auto block = [](const QString &key, int stretch) {
        return KeyedItem(key,
                         [key] {
                             auto *piece = new QWidget;
                             piece->setObjectName(key);
                             // A plain QWidget has no size hint of its own, so this minimum is all
                             // the item asks for.
                             piece->setMinimumHeight(20);
                             return piece;
                         })
            .placed({.stretch = stretch});
    };
    m_list->setItems({block(u"a"_s, 0), block(u"b"_s, 1)});
    test::settleEvents();
    QWidget *a = m_list->widget(u"a"_s);
    QWidget *b = m_list->widget(u"b"_s);
    EXPECT_EQ(a->height(), 20) << "without a stretch, what it asks for";
    EXPECT_EQ(b->geometry().bottom(), m_list->height() - 1) << "the stretched one reaches the list's end";

    m_list->setItems({block(u"a"_s, 1), block(u"b"_s, 0)});
    test::settleEvents();
    // The stretch belongs to the item's placing and not to its inputs, so changing it must not
    // remake the widget.
    EXPECT_EQ(m_list->widget(u"a"_s), a) << "a new place keeps the widget";
    // The list's 400 px less the 4 px spacing and the 20 px of the other item leave 376.
    EXPECT_EQ(a->height(), 400 - 4 - 20);
    EXPECT_EQ(b->height(), 20);
}

} // namespace
} // namespace velto

#include "keyed_list_test.moc"
