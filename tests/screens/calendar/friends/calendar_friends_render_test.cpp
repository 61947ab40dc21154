/*
 * Draws the calendar's friend pieces and sheets to pictures in every look the suite is
 * instantiated with, and checks a few pixels and pieces so that a missing or wrongly coloured one
 * fails. The fixture gives the container a fake chat service and an empty theme list, and
 * showPieces lays widgets on a page of the look's size and theme. The sheet tests start from an
 * empty page, open the sheet over it and settle before rendering. The look's suffix ends each
 * picture's name, so one look does not overwrite another.
 */
#include "providers/chat/chat_state_providers.h"
#include "providers/data/data_providers.h"
#include "screens/calendar/friends/free_day_button.h"
#include "screens/calendar/friends/free_day_cards.h"
#include "screens/calendar/friends/friend_intro_sheet.h"
#include "screens/calendar/friends/friend_menu_sheet.h"
#include "screens/calendar/friends/friend_picker_row.h"
#include "screens/calendar/friends/friends_together_card.h"
#include "screens/calendar/friends/plan_sheet.h"
#include "support/chat_fakes.h"
#include "support/friend_records.h"
#include "support/gui/screen_fixture.h"
#include "support/long_texts.h"
#include "support/test_values.h"
#include "widgets/frame/page.h"
#include "widgets/scroll/scroll_pane.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;
using test::relation;

// The calendar's friend pieces, wide and narrow, light and dark, for a person to look at.
class CalendarFriendsRender : public test::ScreenTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    void SetUp() override
    {
        // One friend carries a colour of its own; the other two keep what the record helper gives
        // them.
        Friendship fay = relation(u"페이"_s);
        fay.color = QColor::fromRgba(0xFFC0607A);
        m_friends = {relation(u"벤"_s), relation(u"카라"_s), fay};
        // The themes are overridden with a value that is already loaded, though empty, so no
        // picture depends on a fetch.
        makeContainer({state::overrideValue(chatServiceProvider, std::shared_ptr<ChatService>(m_chat)),
                       state::overrideValue(themesProvider, state::AsyncValue<QList<EventTheme>>::data({}))});
    }

    [[nodiscard]] QString suffix() const { return GetParam().suffix(); }

    // A page holding the pieces one under the other, as the calendar's day panel would.
    Page *showPieces(const QList<QWidget *> &pieces)
    {
        auto *page = new Page(u"캘린더"_s);
        auto *scroll = new ScrollPane(ScrollPane::Height::content);
        scroll->column()->setContentsMargins(16, 8, 16, 16);
        scroll->column()->setSpacing(12);
        for (QWidget *piece : pieces)
            scroll->column()->addWidget(piece);
        // The stretch takes the height left over, so the pieces keep their own heights at the top
        // of a tall look.
        scroll->column()->addStretch(1);
        auto *box = new QVBoxLayout(page->body());
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(scroll);
        return show(page, GetParam().size, themeFor(GetParam()));
    }

    std::shared_ptr<test::FakeChatService> m_chat = std::make_shared<test::FakeChatService>();
    QList<Friendship> m_friends;
};

TEST_P(CalendarFriendsRender, FreeDayModeWithThreeFriends)
{
    FriendPickerSpec spec{.friends = m_friends, .pickMode = true};
    // Picks are held by otherId, the friend's user id. The as_const keeps the loop from detaching
    // the shared list.
    for (const Friendship &relation : std::as_const(m_friends))
        spec.pickedIds.insert(relation.otherId);
    auto *button = new FreeDayButton(true);
    // Gaps are minutes from midnight: 540 to 660 is 9:00 to 11:00, and 780 to 1440 is 13:00 to the
    // end of the day.
    showPieces(
        {new FriendPickerRow(spec), button,
         new FreeDayCard({u"나"_s, u"벤"_s, u"카라"_s, u"페이"_s}, FreeDay{{{9 * 60, 11 * 60}, {13 * 60, 1440}}}),
         new NotFreeDayCard(false, u"3월 14일 금"_s)});
    const QImage picture = render(u"free-day-mode"_s + suffix());
    // The point lies near the card's top edge, where the fill is expected to show rather than
    // text.
    EXPECT_EQ(colorAt(picture, u"free-day-card"_s, {40, 4}), themeFor(GetParam()).velto.freeFill);
}

TEST_P(CalendarFriendsRender, TheTogetherCard)
{
    Event lunch = test::sharedEntry(u"점심 약속"_s, at(2026, 3, 7, 12), 60, EventVisibility::everyone);
    lunch.id = u"lunch"_s;
    // The busy-only entry is the one that gives the card its busy-bar, which the pixel check below
    // looks for.
    Event clinic = test::sharedEntry(u"병원"_s, at(2026, 3, 7, 15), 60, EventVisibility::busyOnly);
    clinic.id = u"clinic"_s;
    Event trip = test::sharedEntry(u"제주 여행"_s, at(2026, 3, 7), 1440, EventVisibility::everyone);
    trip.id = u"trip"_s;
    // The whole-day entry starts at midnight and runs 1440 minutes; the flag, not the length,
    // marks it as all day.
    trip.allDay = true;
    showPieces({new FriendsTogetherCard(
        {.shownFriends = m_friends, .items = {{m_friends[0], lunch}, {m_friends[1], clinic}, {m_friends[2], trip}}})});
    const QImage picture = render(u"together-card"_s + suffix());
    // A bar that was not painted would leave the surface colour at this point.
    EXPECT_NE(colorAt(picture, u"busy-bar"_s, {2, 6}), themeFor(GetParam()).colorScheme.surface) << "striped";
}

TEST_P(CalendarFriendsRender, ThePlanSheetToEachAndToAGroup)
{
    // The empty page is there for the sheet to open over.
    Page *page = showPieces({});
    // The result is never read: nothing is sent here, so the sheet stays open for both pictures.
    const test::Awaited<int> sent(
        showPlanSheet(page, container(), QDate(2026, 3, 14), FreeDay{{{17 * 60, 23 * 60}}}, m_friends));
    settle();
    const QImage each = render(u"plan-sheet"_s + suffix());
    EXPECT_EQ(colorAt(each, u"plan-free-card"_s, {40, 4}), themeFor(GetParam()).velto.freeFill);
    // Switching the tab keeps the same sheet, so the free card is checked again in the group view.
    tap(u"plan-tab-group"_s);
    const QImage group = render(u"plan-sheet-group"_s + suffix());
    EXPECT_TRUE(has(u"plan-dest-new-group"_s));
    EXPECT_EQ(colorAt(group, u"plan-free-card"_s, {40, 4}), themeFor(GetParam()).velto.freeFill);
}

TEST_P(CalendarFriendsRender, TheIntroSheet)
{
    Page *page = showPieces({});
    // The page is a parameter and not a capture: a coroutine copies its parameters into its frame,
    // while captures live in the lambda object, which is gone at the end of this statement though
    // the sheet is still waiting.
    [](QWidget *context) -> QCoro::Task<> { co_await showFriendIntroSheet(context); }(page);
    settle();
    const QImage picture = render(u"friend-intro"_s + suffix());
    EXPECT_EQ(colorAt(picture, u"friend-intro-ok"_s, {20, 27}), themeFor(GetParam()).velto.accent);
}

TEST_P(CalendarFriendsRender, TheFriendMenuSheet)
{
    // Each pass shows a new page, so the second menu does not open over the first.
    for (const QString &nickname : {u"벤"_s, test::longTexts::nickname}) {
        Page *page = showPieces({});
        const test::Awaited<FriendMenuChoice> chosen(showFriendMenu(page, relation(nickname), true));
        settle();
        // The long nickname gets a picture name of its own; otherwise the second pass would
        // overwrite the first.
        const bool longest = nickname == test::longTexts::nickname;
        render((longest ? u"friend-menu-sheet-long"_s : u"friend-menu-sheet"_s) + suffix());
        EXPECT_TRUE(has(u"menu-only-friend"_s));
    }
}

// Friends with the longest nicknames, entries with long titles, a long room name and a plan title
// of the hundred characters the field takes.
TEST_P(CalendarFriendsRender, TheLongestTexts)
{
    namespace longTexts = test::longTexts;
    QList<Friendship> friends;
    for (const QString &start : {u"가"_s, u"나"_s, u"다"_s}) {
        // Swapping the first character keeps the full length but makes the three names differ, and
        // with them the ids derived from the names.
        Friendship relation = test::relation(start + longTexts::nickname.mid(1));
        friends.append(relation);
    }
    FriendPickerSpec spec{.friends = friends, .pickMode = true};
    // One friend picked and two not, so both looks of a long name are in the picture.
    spec.pickedIds.insert(friends[0].otherId);
    Event meeting = test::sharedEntry(longTexts::title, at(2026, 3, 7, 12), 60, EventVisibility::everyone);
    meeting.id = u"meeting"_s;
    Event address = test::sharedEntry(longTexts::unbrokenTitle, at(2026, 3, 7, 15), 60, EventVisibility::everyone);
    address.id = u"address"_s;
    QStringList names{u"나"_s};
    for (const Friendship &relation : std::as_const(friends))
        names.append(relation.nickname);
    showPieces(
        {new FriendPickerRow(spec), new FreeDayCard(names, FreeDay{{{9 * 60, 11 * 60}}}),
         new FriendsTogetherCard({.shownFriends = friends, .items = {{friends[0], meeting}, {friends[1], address}}})});
    render(u"calendar-friends-long"_s + suffix());

    Conversation room;
    room.id = u"g-long"_s;
    room.kind = u"group"_s;
    room.name = u"주말마다 같이 운동하고 밥 먹는 동네 친구들 모임"_s;
    // Ids and nicknames are matched by position: the third member, someone, is not among the
    // friends and has the longest nickname.
    room.memberIds = QStringList{friends[0].otherId, friends[1].otherId, u"someone"_s};
    room.memberNicknames = QStringList{friends[0].nickname, friends[1].nickname, longTexts::nickname};
    // The room is in the fake service before the sheet opens, so the group tab has it to list.
    m_chat->rooms = {room};
    Page *page = showPieces({});
    const test::Awaited<int> sent(
        showPlanSheet(page, container(), QDate(2026, 3, 14), FreeDay{{{17 * 60, 23 * 60}}}, friends));
    settle();
    auto *title = find<QLineEdit>(u"plan-title"_s);
    ASSERT_NE(title, nullptr);
    // The cut comes after joining, so the title is at most 100 characters, the space included.
    title->setText((longTexts::title + u' ' + longTexts::title).left(100));
    settle();
    render(u"plan-sheet-long"_s + suffix());
    tap(u"plan-tab-group"_s);
    // Down to the card as it will be sent.
    for (QScrollArea *scroll : m_window->findChildren<QScrollArea *>())
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    render(u"plan-sheet-group-long"_s + suffix());
}

// The TEST_P bodies above run once for each look given here; without this line they would have no
// parameter to run with.
INSTANTIATE_TEST_SUITE_P(Looks, CalendarFriendsRender, test::everyRenderLook());

} // namespace
} // namespace velto
