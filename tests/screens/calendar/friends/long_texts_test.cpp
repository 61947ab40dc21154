/*
 * Checks that long names and titles neither widen the friend pieces nor get lost. One test builds
 * each piece with short and with long texts and compares the least width it needs in a column. The
 * others give a piece a fixed narrow width and check that the cut text ends in an ellipsis and
 * that the whole of it can still be had as a tool tip. The pieces stand alone, without the screen
 * fixture, so each test owns what it creates.
 */
#include "screens/calendar/friends/free_day_cards.h"
#include "screens/calendar/friends/friends_together_card.h"
#include "screens/calendar/friends/picker_person.h"
#include "screens/calendar/friends/plan_group_row.h"
#include "support/friend_records.h"
#include "support/gui/column_width.h"
#include "support/gui/pointer.h"
#include "support/long_texts.h"
#include "support/settle.h"
#include "support/test_values.h"
#include "theme/theme_scope.h"
#include "widgets/chat/plan_card_box.h"
#include "widgets/desktop/tool_tip_bubble.h"
#include "widgets/desktop/tool_tips.h"
#include "widgets/text_view.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

namespace longTexts = test::longTexts;

// The record is always made for ben and just the nickname is changed, so the id stays the same
// whatever the length.
[[nodiscard]] Friendship named(const QString &nickname)
{
    Friendship relation = test::relation(u"ben"_s);
    relation.nickname = nickname;
    return relation;
}

// The nickname is used both for the shown friend and for the entry's owner, so a long one reaches
// both places on the card.
[[nodiscard]] FriendsTogetherCard *together(const QString &nickname, const QString &title)
{
    Event event = test::sharedEntry(title, test::at(2026, 3, 7, 12), 60, EventVisibility::everyone);
    return new FriendsTogetherCard({.shownFriends = {named(nickname)}, .items = {{named(nickname), event}}});
}

TEST(CalendarFriendPiecesLongTexts, NoTextWidensItsColumn)
{
    struct Case {
        const char *piece;
        // Builds the piece anew with short or with longest texts; the caller owns the result.
        std::function<QWidget *(bool longest)> make;
    };
    // The case lambdas below hold this by reference, so it has to stay in scope until the loop has
    // run them.
    const auto pick = [](bool longest, const QString &shortText, const QString &longText) {
        return longest ? longText : shortText;
    };
    const Case cases[] = {
        {"together card",
         [&](bool longest) {
             return together(pick(longest, u"벤"_s, longTexts::nickname), pick(longest, u"점심"_s, longTexts::title));
         }},
        {"together card, a title without a space",
         [&](bool longest) { return together(u"벤"_s, pick(longest, u"점심"_s, longTexts::unbrokenTitle)); }},
        {"free-day card",
         [&](bool longest) {
             // The long nickname stands twice among the names, so the card has more than one to
             // fit.
             const QString nickname = pick(longest, u"벤"_s, longTexts::nickname);
             return new FreeDayCard({u"나"_s, nickname, nickname}, FreeDay{{{9 * 60, 11 * 60}}});
         }},
        {"group row",
         [&](bool longest) {
             const QString nickname = pick(longest, u"벤"_s, longTexts::nickname);
             return new PlanGroupRow({.memberNames = {nickname, nickname},
                                      .memberColors = {Qt::red, Qt::blue},
                                      .title = pick(longest, u"모임"_s, u"주말마다 같이 운동하고 밥 먹는 모임"_s),
                                      .subtitle = nickname + u", "_s + nickname});
         }},
        {"plan card",
         [&](bool longest) {
             // Joins a title with spaces to one without, so the box must both wrap between words
             // and deal with a run that offers no space to break at.
             return new PlanCardBox({.title = pick(longest, u"점심"_s, longTexts::title + longTexts::unbrokenTitle),
                                     .start = test::at(2026, 3, 7, 12),
                                     .end = test::at(2026, 3, 7, 13),
                                     .stripColor = Qt::red},
                                    new QWidget);
         }},
    };
    for (const Case &c : cases) {
        // The pieces have no parent, so the pointers delete them.
        const std::unique_ptr<QWidget> shortest(c.make(false));
        const std::unique_ptr<QWidget> longest(c.make(true));
        // Equal, not merely close: a long text may make a piece taller, but must not ask for one
        // more pixel of width.
        EXPECT_EQ(test::minimumWidthInColumn(longest.get()), test::minimumWidthInColumn(shortest.get())) << c.piece;
    }
}

TEST(CalendarFriendPiecesLongTexts, ATogetherTitleTakesTwoLinesAtMostEndingInAnEllipsis)
{
    const std::unique_ptr<FriendsTogetherCard> card(together(u"벤"_s, longTexts::title));
    // The height is asked for at the same width of 300, so the title has the room its wrapping
    // needs.
    card->resize(300, card->heightForWidth(300));
    card->show();
    TextView *title = nullptr;
    for (TextView *text : card->findChildren<TextView *>()) {
        // The view is found by its full title, which works because text() gives the whole string
        // even when fewer characters are drawn.
        if (text->text() == longTexts::title)
            title = text;
    }
    ASSERT_NE(title, nullptr);
    const QStringList lines = title->linesAt(title->width());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.last().endsWith(u'…')) << lines.last().toStdString();
    EXPECT_EQ(title->toolTip(), longTexts::title);
}

TEST(CalendarFriendPiecesLongTexts, ACutRoomTitleShowsItsWholeTextToThePointer)
{
    const QString room = u"주말마다 같이 운동하고 밥 먹는 동네 친구들 모임"_s;
    const std::unique_ptr<PlanGroupRow> row(
        new PlanGroupRow({.memberNames = {u"벤"_s}, .memberColors = {Qt::red}, .title = room, .subtitle = u"벤"_s}));
    // 240 is too narrow for this room name, which is what forces the cut.
    row->resize(240, row->sizeHint().height());
    row->show();
    TextView *title = nullptr;
    for (TextView *text : row->findChildren<TextView *>()) {
        if (text->text() == room)
            title = text;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isCut());
    EXPECT_EQ(title->toolTip(), room);
    // A widget with this attribute gets no mouse events, so its tool tip would never be asked for.
    EXPECT_FALSE(title->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the pointer reaches it";
}

TEST(CalendarFriendPiecesLongTexts, ACutPickerNameShowsWholeToThePointerAndTheKeyboard)
{
    // Declared before the window, so it outlives the window and the people in it.
    ToolTips tips;
    QWidget window;
    setTheme(&window, AppTheme::light(VeltoThemeChoice::morning, AppFont::pretendard));
    window.resize(200, 120);
    window.show();
    window.activateWindow();
    // Keyboard focus below needs an active window; without one the last check would fail for a
    // reason of its own.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const QString &nickname : {u"벤"_s, longTexts::nickname}) {
        // One flag drives the checks: a name that fits must show no tip, a cut one must.
        const bool cut = nickname == longTexts::nickname;
        auto *person = new PickerPerson({.name = nickname, .color = Qt::darkCyan, .on = true}, &window);
        person->show();
        test::settleEvents();
        auto *name = test::findByKey<TextView>(person, u"picker-name-"_s + nickname);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->linesAt(name->width()).constFirst().endsWith(u'…'), cut);
        // Resting on the name, not just anywhere on the person, is what should bring the tip.
        test::Pointer().rest(person, name->geometry().center());
        ASSERT_EQ(tips.shown() != nullptr, cut) << nickname.toStdString();
        if (cut) {
            EXPECT_EQ(static_cast<ToolTipBubble *>(tips.shown())->text(), nickname);
        }
        // The pointer leaves first, so a tip seen afterwards comes from the focus.
        test::Pointer().leave(person);
        person->setFocus(Qt::TabFocusReason);
        test::settleEvents();
        EXPECT_EQ(tips.shown() != nullptr, cut) << nickname.toStdString() << ": from the keyboard";
        // Deleted by hand, although the window is its parent, so that the next name starts in an
        // empty window with no tip left over.
        delete person;
        test::settleEvents();
    }
}

} // namespace
} // namespace velto
