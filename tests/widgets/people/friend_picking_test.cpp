/*
 * Checks the parts from which a list for picking friends is built: the row with its round mark,
 * the divider between rows and the dashed box. A row reports a click but does not select itself;
 * its owner calls setSelected, which the row passes on to its mark. The mark's animation is driven
 * by the fixture's clock, so the tests move time by hand and read the look at a chosen moment. The
 * drawing tests sample pixels on either side of an expected edge.
 */
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/people/dashed_box.h"
#include "widgets/people/friend_pick_row.h"
#include "widgets/people/round_mark.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class FriendPickingTest : public test::WidgetTest
{
};

TEST_F(FriendPickingTest, ARowReportsTapsAndLeavesSelectionToItsOwner)
{
    auto *row = show(new FriendPickRow(
        {.name = u"민지"_s, .color = QColor(Qt::darkCyan), .subtitle = u"3월 7일 생일"_s, .key = u"pick-minji"_s}));
    EXPECT_EQ(row->objectName(), u"pick-minji"_s);
    EXPECT_EQ(row->accessibleName(), u"민지"_s);
    EXPECT_GE(row->height(), FriendPickRow::minimumHeight);
    QSignalSpy tapped(row, &QAbstractButton::clicked);
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(tapped.size(), 1);
    // The click was reported, yet the row stays as it was: an owner that ignores the signal sees
    // no change.
    EXPECT_FALSE(row->isSelected());
    // One call has to reach both the button's checked state and the mark; the two checks below
    // catch either falling behind.
    row->setSelected(true);
    EXPECT_TRUE(row->isChecked()) << "announced as selected";
    EXPECT_TRUE(row->findChild<RoundMark *>()->isSelected());

    auto *unkeyed = new FriendPickRow({.name = u"지수"_s, .color = QColor(Qt::darkCyan)});
    EXPECT_TRUE(unkeyed->objectName().isEmpty());
    delete unkeyed;
}

TEST_F(FriendPickingTest, TheNameTurnsExtraBoldOnlyWhenAskedTo)
{
    struct Case {
        bool selected;
        bool emphasise;
        QFont::Weight weight;
    };
    // Asked for medium and extra bold; the default font, Gowun Batang, draws them with its regular
    // and its bold file, and its fonts ask for those weights.
    const Case cases[] = {{false, false, QFont::Normal},
                          {true, false, QFont::Normal},
                          {false, true, QFont::Normal},
                          {true, true, QFont::Bold}};
    // The rows are never shown: the font can be asked for straight after construction.
    for (const Case &c : cases) {
        FriendPickRow row({.name = u"민지"_s,
                           .color = QColor(Qt::darkCyan),
                           .selected = c.selected,
                           .emphasiseWhenSelected = c.emphasise});
        EXPECT_EQ(row.nameFont().weight(), c.weight) << c.selected << c.emphasise;
    }
}

TEST_F(FriendPickingTest, TheMarkGlidesToSelectedIn120Milliseconds)
{
    auto *mark = show(new RoundMark(false, false, 24));
    const VeltoColors colors = lightTheme().velto;
    EXPECT_EQ(mark->shownLook().borderWidth, 1.6);
    EXPECT_EQ(mark->shownLook().border, withOpacity(lightTheme().colorScheme.onSurface, 0.2));
    EXPECT_EQ(mark->shownLook().check, 0);
    mark->setSelected(true);
    // 48 of 120 milliseconds is well inside the glide, so the check must be strictly between
    // absent and complete.
    m_clock.advance(std::chrono::milliseconds(48));
    EXPECT_GT(mark->shownLook().check, 0);
    EXPECT_LT(mark->shownLook().check, 1);
    // A whole glide on top of the 48 milliseconds passed already takes the clock beyond the end,
    // so the final look is exact and not nearly reached.
    m_clock.advance(RoundMark::glide);
    EXPECT_EQ(mark->shownLook(),
              (RoundMarkLook{.fill = colors.accent, .borderWidth = 1.6, .border = colors.accent, .check = 1}));
    EXPECT_EQ(colorAt(mark, {3, 12}), colors.accent);

    // Made selected, this mark has its final look at once, with no step of the clock. A ring of 7
    // in a width of 26 leaves an opening 12 wide, so x = 3 is on the ring and x = 13 in the
    // opening.
    auto *ring = show(new RoundMark(true, true, 26));
    EXPECT_EQ(ring->shownLook().borderWidth, 7);
    EXPECT_EQ(ring->shownLook().fill.alpha(), 0);
    EXPECT_EQ(colorAt(ring, {3, 13}), colors.accent) << "inside the 7-pixel ring";
    EXPECT_NE(colorAt(ring, {13, 13}), colors.accent) << "open in the middle";
}

TEST_F(FriendPickingTest, TheDividerStartsWhereTheNamesStart)
{
    auto *divider = new FriendListDivider;
    divider->setFixedWidth(200);
    show(divider);
    // The centres of pixels 59 and 60, so the line must begin exactly at x = 60.
    EXPECT_EQ(colorAt(divider, {59.5, 0.5}), lightTheme().scaffoldBackground);
    EXPECT_NE(colorAt(divider, {60.5, 0.5}), lightTheme().scaffoldBackground);
}

TEST_F(FriendPickingTest, TheDashedBoxDrawsSixPixelDashesFourApart)
{
    auto *box = new DashedBox(new QLabel(u"친구를 골라 주세요"_s));
    box->setFixedWidth(300);
    show(box);
    // 4 above the box, 68 for the box itself and 12 below it.
    EXPECT_EQ(box->height(), 4 + 68 + 12);
    EXPECT_EQ(box->boxRect(), QRectF(0, 4, 300, 68));
    // Along the straight top edge the outline alternates: dashes of 6, gaps of 4.
    const int page = lightTheme().scaffoldBackground.lightness();
    QList<std::pair<bool, int>> runs;
    for (int x = 30; x < 270; ++x) {
        const bool dashed = colorAt(box, {x + 0.5, 4.7}).lightness() < page - 20;
        // A new run opens at the first pixel and at each change between dash and gap; the pixel is
        // then counted into the last run.
        if (runs.isEmpty() || dashed != runs.last().first)
            runs.append({dashed, 0});
        ++runs.last().second;
    }
    // Without dashes there would be a single run, and the loop below would pass without checking
    // anything. 240 pixels at 10 to a dash and gap give about 48 runs.
    ASSERT_GT(runs.size(), 10);
    // The first and last runs are cut by the window of the look.
    for (qsizetype index = 1; index + 1 < runs.size(); ++index) {
        const auto [dashed, length] = runs[index];
        // A pixel partly covered by the end of a dash may count to either side, hence the
        // tolerance of one.
        EXPECT_NEAR(length, dashed ? 6 : 4, 1) << (dashed ? "dash " : "gap ") << index;
    }
}

} // namespace
} // namespace velto
