/*
 * Tests a control of three segments by sending taps and keys to single segments and watching the
 * picked signal, the focus and the drawn pixels. A pick is only a report: the chosen segment
 * changes when the owner calls setChosen(), and the highlight then glides over while m_clock is
 * advanced. make() builds a fresh control inside a KeyCatcher for each case. The last suite
 * repeats its test for each look in kLooks, while the others use the first look or one of their
 * own.
 */
#include "support/gui/pointer.h"
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/buttons/segment.h"
#include "widgets/buttons/segmented_control.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

// The third choice has a fourth text, longer than its label, which the accessibility test expects
// as the segment's name; the other two are named by their labels.
const QList<SegmentChoice> kChoices{
    {u"first"_s, Icon::visibility, u"친구 공개"_s},
    {u"second"_s, Icon::schedule, u"바쁨만"_s},
    {u"third"_s, Icon::lock, u"비공개"_s, u"나만 보기로 두기"_s},
};

// The three kinds of look the program has: segments sharing the track with icon and label, a
// raised card inside its segment whose icon shows only when chosen, and segments as wide as their
// content whose label shows only when chosen.
struct LookCase {
    // Becomes the end of a generated test name, so it must be unique in kLooks and made of
    // letters, digits or underscores.
    const char *name;
    SegmentedLook look;
};

// The first look is the default of make(). Members left out of a row keep the defaults of
// SegmentedLook.
const LookCase kLooks[] = {
    {"shared", {.trackPadding = 4}},
    {"inset",
     {.shows = SegmentedLook::Shows::labelAlone,
      .cardInset = 3,
      .cardShadow = elevations::segment,
      .chosenInk = &AppColorScheme::onSurface,
      .chosenWeight = QFont::Bold,
      .icon = 15,
      .iconGap = 4}},
    {"content",
     {.width = SegmentedLook::Width::content,
      .shows = SegmentedLook::Shows::iconAlone,
      .cardShadow = elevations::segment,
      .ink = &VeltoColors::inkMuted,
      .icon = 20,
      .iconGap = 5,
      .padding = 10}},
};

// Counts the keys that reach it past the control.
class KeyCatcher final : public QWidget
{
public:
    int keys = 0;

protected:
    // Qt passes a key press that a widget ignores on to its parent, so a key the control leaves
    // unaccepted ends up here.
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

class SegmentedControlTest : public test::WidgetTest
{
protected:
    // Builds and shows a new control with the given segment chosen. The control is a child of the
    // catcher, so deleting the catcher on the next call deletes the control too: a pointer from an
    // earlier call must not be used after it. On the first call the catcher is null and the delete
    // does nothing.
    SegmentedControl *make(int chosen, const SegmentedLook &look = kLooks[0].look)
    {
        delete m_catcher;
        m_catcher = new KeyCatcher;
        auto *control = new SegmentedControl(look, kChoices, chosen, m_catcher);
        control->setGeometry(0, 0, 400, 50);
        m_catcher->setFixedSize(400, 50);
        show(m_catcher);
        return control;
    }

    KeyCatcher *m_catcher = nullptr;
    test::Pointer m_pointer;
};

TEST_F(SegmentedControlTest, ATapSpaceOrEnterPicksItsSegmentAndTheOwnerSetsTheChoice)
{
    SegmentedControl *control = make(0);
    QSignalSpy picked(control, &SegmentedControl::picked);
    m_pointer.tap(control->segment(0));
    m_pointer.tap(control->segment(2));
    control->segment(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control->segment(1), Qt::Key_Space);
    QTest::keyClick(control->segment(1), Qt::Key_Return);
    // Two taps, Space and Return make four reports. The assertion ends the test on any other
    // number, before the list is indexed.
    ASSERT_EQ(picked.size(), 4);
    EXPECT_EQ(picked[0][0].toInt(), 0) << "the chosen segment reports too";
    EXPECT_EQ(picked[1][0].toInt(), 2);
    EXPECT_EQ(picked[2][0].toInt(), 1);
    EXPECT_EQ(picked[3][0].toInt(), 1);
    // Segments 2 and 1 have been picked by now, yet the choice stands until the owner changes it.
    EXPECT_EQ(control->chosen(), 0);
    EXPECT_TRUE(control->segment(0)->isChecked());

    control->setChosen(2);
    EXPECT_TRUE(control->segment(2)->isChecked());
    EXPECT_FALSE(control->segment(0)->isChecked());
    // The glide must still be under way after 60 ms and over by 160 ms, so a change to its
    // duration has to stay between these two or move them.
    m_clock.advance(60ms);
    EXPECT_GT(control->segment(2)->selection(), 0);
    EXPECT_LT(control->segment(2)->selection(), 1) << "the new choice glides in";
    m_clock.advance(100ms);
    EXPECT_EQ(control->segment(2)->selection(), 1);
    EXPECT_EQ(control->segment(0)->selection(), 0);
}

TEST_F(SegmentedControlTest, ArrowsHomeAndEndPickAndTakeTheFocusAlong)
{
    struct Case {
        int from;
        int key;
        Qt::LayoutDirection direction;
        // Empty when the key must pick nothing and leave the focus where it was.
        std::optional<int> picked;
    };
    // Left and Right follow the layout: from segment 1, Left leads to 0 when reading left to right
    // and to 2 when reading right to left. There is no wrapping, so Right or Down on the last
    // segment picks nothing, and neither does Home on the first.
    const Case cases[] = {
        {0, Qt::Key_Right, Qt::LeftToRight, 1}, {1, Qt::Key_Left, Qt::LeftToRight, 0},
        {1, Qt::Key_Down, Qt::LeftToRight, 2},  {1, Qt::Key_Up, Qt::LeftToRight, 0},
        {0, Qt::Key_End, Qt::LeftToRight, 2},   {2, Qt::Key_Home, Qt::LeftToRight, 0},
        {1, Qt::Key_Left, Qt::RightToLeft, 2},  {1, Qt::Key_Right, Qt::RightToLeft, 0},
        {0, Qt::Key_Left, Qt::LeftToRight, {}}, {2, Qt::Key_Right, Qt::LeftToRight, {}},
        {0, Qt::Key_Home, Qt::LeftToRight, {}}, {2, Qt::Key_Down, Qt::LeftToRight, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << c.key << " rtl "
                                        << (c.direction == Qt::RightToLeft));
        SegmentedControl *control = make(c.from);
        control->setLayoutDirection(c.direction);
        QSignalSpy picked(control, &SegmentedControl::picked);
        control->segment(c.from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control->segment(c.from), Qt::Key(c.key));
        if (c.picked) {
            ASSERT_EQ(picked.size(), 1);
            EXPECT_EQ(picked[0][0].toInt(), *c.picked);
            EXPECT_TRUE(control->segment(*c.picked)->hasFocus());
            EXPECT_TRUE(control->segment(*c.picked)->showsFocusRing());
        } else {
            EXPECT_TRUE(picked.isEmpty());
            EXPECT_TRUE(control->segment(c.from)->hasFocus());
        }
        // Checked for the keys that pick nothing as well: Left on the first segment must still be
        // taken by the control.
        EXPECT_EQ(m_catcher->keys, 0) << "nothing around moves with the key, a scroll say";
    }
}

// A look of dots leads each label with a dot in the colour its owner gives, chosen or not, and
// may set the labels' size.
TEST_F(SegmentedControlTest, DotsShowTheColoursTheOwnerGivesBesideLabelsOfTheLooksSize)
{
    const SegmentedLook dots{.shows = SegmentedLook::Shows::dotAndLabel, .labelSize = 12, .icon = 10, .iconGap = 5};
    SegmentedControl *control = make(0, dots);
    // Along the middle of a segment, whether a pixel of exactly this colour is drawn.
    const auto drawn = [&](int index, const QColor &color) {
        // Taken on each call rather than once, so that a colour set since the last call can be
        // found.
        const QImage image = picture();
        const Segment *segment = control->segment(index);
        // The picture is read in the window's coordinates, so points in the segment are mapped
        // there first.
        const int y = segment->mapTo(m_window.get(), QPoint(0, segment->height() / 2)).y();
        for (int x = 0; x < segment->width(); ++x)
            if (image.pixelColor(segment->mapTo(m_window.get(), QPoint(x, 0)).x(), y) == color)
                return true;
        return false;
    };
    const QColor first(0x4F, 0x7A, 0x9C);
    const QColor second(0x6B, 0x8F, 0x71);
    // Segment 0 is chosen and segment 1 isn't, which covers both states. Setting a second colour
    // then shows that it replaces the first instead of being drawn beside it.
    for (const int index : {0, 1}) {
        control->setDot(index, first);
        EXPECT_TRUE(drawn(index, first)) << index;
        control->setDot(index, second);
        EXPECT_TRUE(drawn(index, second)) << index;
        EXPECT_FALSE(drawn(index, first)) << index;
    }
    EXPECT_FALSE(drawn(2, second)) << "only the segment given the colour shows it";

    SegmentedLook larger = dots;
    larger.labelSize = 16;
    // Has no parent that would delete it, hence the unique_ptr, and is given its theme directly.
    const std::unique_ptr<SegmentedControl> wider(new SegmentedControl(larger, kChoices, 0));
    setTheme(wider.get(), lightTheme());
    // The choices and all other measures are the same, so only the label size, 16 against 12, can
    // make the segment wider.
    EXPECT_GT(wider->segment(0)->sizeHint().width(), control->segment(0)->sizeHint().width());
}

TEST_F(SegmentedControlTest, ScreenReadersHearNamedRadioButtonsAndWhichIsChecked)
{
    SegmentedControl *control = make(1);
    QAccessibleInterface *group = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    const QString names[] = {u"친구 공개"_s, u"바쁨만"_s, u"나만 보기로 두기"_s};
    for (int index = 0; index < 3; ++index) {
        QAccessibleInterface *segment = QAccessible::queryAccessibleInterface(control->segment(index));
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->role(), QAccessible::RadioButton);
        EXPECT_EQ(segment->text(QAccessible::Name), names[index]);
        EXPECT_TRUE(segment->state().checkable);
        // The state is a one-bit field; bool() gives both sides of the comparison the same type.
        EXPECT_EQ(bool(segment->state().checked), index == 1);
    }
    // The checked state must follow setChosen() both ways, set on the new segment and cleared on
    // the old one.
    control->setChosen(2);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(control->segment(2))->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(control->segment(1))->state().checked);
}

// Adds a look as parameter to the fixture above, so make() and the pointer are shared.
class SegmentedLookTest : public SegmentedControlTest, public ::testing::WithParamInterface<LookCase>
{
};

TEST_P(SegmentedLookTest, HoverPressFocusAndDisabledEachShow)
{
    SegmentedControl *control = make(0, GetParam().look);
    Segment *chosen = control->segment(0);
    // On the chosen card, clear of its icon and label.
    const QPointF card(chosen->cardBox().left() + 4, chosen->height() / 2.0);
    // The colour at rest is the yardstick for hover and for disabled below, so it has to be read
    // before either.
    const QColor rest = colorAt(chosen, card);
    // The window's activation may have handed it the focus already, which no ring shows.
    chosen->clearFocus();
    // Setting the focus on a widget that already has it does nothing, so without the clearing
    // above the Tab reason might never arrive and no ring would show.
    chosen->setFocus(Qt::TabFocusReason);
    test::settleEvents();
    ASSERT_TRUE(chosen->showsFocusRing());
    // One pixel below the card's top edge, halfway along it, where the ring is drawn.
    const QPointF edge(chosen->cardBox().center().x(), chosen->cardBox().top() + 1);
    EXPECT_EQ(colorAt(chosen, edge), lightTheme().velto.secondaryAccent) << "the keyboard's ring";
    chosen->clearFocus();

    m_pointer.hover(chosen);
    const QColor hovered = colorAt(chosen, card);
    EXPECT_NE(hovered, rest);
    // Sets the pressed look alone, with the pointer still hovering, so the colour is compared with
    // the hovered one and not with rest.
    chosen->setDown(true);
    EXPECT_NE(colorAt(chosen, card), hovered) << "pressed tints deeper";
    chosen->setDown(false);
    m_pointer.leave(chosen);

    const QColor track = lightTheme().velto.panelFill;
    control->setEnabled(false);
    test::settleEvents();
    // Measured against the track: if the card at rest is 60 away from it, the disabled card must
    // be less than 30 away. The ratio lets one check serve every look.
    EXPECT_LT(test::colorDistance(colorAt(chosen, card), track), test::colorDistance(rest, track) / 2)
        << "disabled, the chosen card fades into the track";
    EXPECT_EQ(chosen->cursor().shape(), Qt::ArrowCursor);
}

// The generator ends each test name with the look's name, such as /inset, in place of a bare
// index.
INSTANTIATE_TEST_SUITE_P(EveryLook, SegmentedLookTest, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<LookCase> &look) { return std::string(look.param.name); });

} // namespace
} // namespace velto
