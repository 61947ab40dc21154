/*
 * Checks the row of friends above the calendar: how a spec turns into flags for one person, which
 * signal a tap gives, and which marks appear. The flag test calls pickerFlagsOf directly. The
 * widget tests show a row, change it through setSpec and settle before looking again, since a
 * changed spec may replace the people in the row.
 */
#include "screens/calendar/friends/free_day_button.h"
#include "screens/calendar/friends/friend_picker_row.h"
#include "screens/calendar/friends/picker_person.h"
#include "support/friend_records.h"
#include "support/gui/screen_fixture.h"
#include "widgets/frame/page.h"

#include <QPointer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::relation;

TEST(PickerFlags, EachModeHasItsFlags)
{
    // Viewed, visible and picked ids are all set at once and stay so; just the two mode switches
    // change between cases, which shows that each mode ignores the ids it does not use.
    FriendPickerSpec spec{.friends = {relation(u"ben"_s), relation(u"cara"_s)}};
    spec.viewedId = u"ben"_s;
    spec.visibleIds.insert(u"cara"_s);
    spec.pickedIds.insert(u"ben"_s);
    struct Case {
        bool pickMode;
        bool overlayOn;
        PickerFlags ben;
        PickerFlags cara;
    };
    // In pick mode ben is on and checked because he is picked, and his being viewed does not
    // count. With the overlay, cara is on through visibleIds while ben is viewed. With neither,
    // both are plain and cara's visible id has no effect.
    const Case cases[] = {
        {true, false, {.on = true, .viewing = false, .plain = false, .checked = true}, {}},
        {false, true, {.on = false, .viewing = true, .plain = false, .checked = false}, {.on = true}},
        {false, false, {.on = false, .viewing = true, .plain = true, .checked = false}, {.plain = true}},
    };
    for (const Case &c : cases) {
        spec.pickMode = c.pickMode;
        spec.overlayOn = c.overlayOn;
        EXPECT_EQ(pickerFlagsOf(spec, u"ben"_s), c.ben) << c.pickMode << c.overlayOn;
        EXPECT_EQ(pickerFlagsOf(spec, u"cara"_s), c.cara) << c.pickMode << c.overlayOn;
    }
}

class FriendPickerRowTest : public test::ScreenTest
{
protected:
    // The row is returned so that a test can connect to it and give it further specs; the page
    // owns it.
    FriendPickerRow *showRow(const FriendPickerSpec &spec)
    {
        makeContainer({});
        auto *page = new Page;
        auto *box = new QVBoxLayout(page->body());
        auto *row = new FriendPickerRow(spec);
        box->addWidget(row);
        box->addStretch(1);
        show(page);
        return row;
    }
};

TEST_F(FriendPickerRowTest, TapsReportViewPickAndAddAndNoFriendsGiveTheHint)
{
    Friendship nameless = relation(u"dan"_s);
    // Cleared after the record is made, so the friend still has the id dan but no name to build
    // keys from.
    nameless.nickname.clear();
    FriendPickerRow *row = showRow({.friends = {relation(u"ben"_s), nameless}});
    QStringList reported;
    QObject::connect(row, &FriendPickerRow::viewMeRequested, row, [&] { reported << u"me"_s; });
    // The reported id is the friend's otherId, and the word before it tells viewing from picking.
    QObject::connect(row, &FriendPickerRow::viewFriendRequested, row,
                     [&](const Friendship &relation) { reported << u"view "_s + relation.otherId; });
    QObject::connect(row, &FriendPickerRow::pickRequested, row,
                     [&](const Friendship &relation) { reported << u"pick "_s + relation.otherId; });
    QObject::connect(row, &FriendPickerRow::addRequested, row, [&] { reported << u"add"_s; });
    tap(u"picker-me"_s);
    tap(u"picker-ben"_s);
    tap(u"picker-add"_s);
    EXPECT_FALSE(has(u"picker-empty-hint"_s));
    EXPECT_TRUE(has(u"picker-viewing-나"_s)) << "the own calendar is shown";
    // The key ends in the nickname, which is empty here.
    EXPECT_TRUE(has(u"picker-circle-"_s)) << "a nameless friend still has a disc";

    // The connections belong to the row, not to its people, so they still report after the new
    // spec. The same tap on ben now picks where it viewed before.
    row->setSpec({.friends = {relation(u"ben"_s)}, .pickMode = true});
    settle();
    tap(u"picker-ben"_s);
    EXPECT_EQ(reported, (QStringList{u"me"_s, u"view ben"_s, u"add"_s, u"pick ben"_s}));
    // Nobody is in pickedIds, so ben appears as hidden.
    EXPECT_TRUE(has(u"picker-hidden-ben"_s));
    EXPECT_FALSE(has(u"picker-viewing-ben"_s)) << "pick mode shows no friend as viewed";

    // An empty list that is still loading must not be taken for having no friends.
    row->setSpec({.loading = true});
    settle();
    EXPECT_FALSE(has(u"picker-empty-hint"_s)) << "not while the list loads";
    row->setSpec({});
    settle();
    EXPECT_TRUE(has(u"picker-empty-hint"_s));
    EXPECT_EQ(find<PickerPerson>(u"picker-me"_s)->accessibleName(), u"나 켜짐"_s);
}

TEST_F(FriendPickerRowTest, APickedFriendShowsTheCheckAndAViewedOneTheBar)
{
    FriendPickerSpec spec{.friends = {relation(u"ben"_s)}, .pickMode = true};
    spec.pickedIds.insert(u"ben"_s);
    showRow(spec);
    EXPECT_TRUE(has(u"picker-checked-ben"_s));
    EXPECT_FALSE(has(u"picker-hidden-ben"_s));
    EXPECT_FALSE(has(u"picker-viewing-ben"_s));
}

TEST_F(FriendPickerRowTest, AFriendWhoLooksTheSameKeepsTheirAvatarWhenAnotherChanges)
{
    FriendPickerSpec spec{.friends = {relation(u"ben"_s), relation(u"cara"_s)}, .overlayOn = true};
    FriendPickerRow *row = showRow(spec);
    // A QPointer turns null when its widget is deleted, which is how the test tells a rebuilt
    // person from one that was kept.
    const QPointer<PickerPerson> ben = find<PickerPerson>(u"picker-ben"_s);
    const QPointer<PickerPerson> cara = find<PickerPerson>(u"picker-cara"_s);

    spec.visibleIds.insert(u"ben"_s);
    row->setSpec(spec);
    settle();

    // The same address as before: cara's look did not change, so her widget stays.
    EXPECT_EQ(find<PickerPerson>(u"picker-cara"_s), cara.data());
    EXPECT_TRUE(ben.isNull()) << "ben's look changed";
    // Looked up again, because the old pointer is null and a new widget stands in ben's place.
    EXPECT_TRUE(find<PickerPerson>(u"picker-ben"_s)->look().on);
}

} // namespace
} // namespace velto
