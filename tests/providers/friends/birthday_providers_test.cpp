/*
 * Checks which birthdays reach the calendar's list and how the alert switch loads, changes and
 * saves. The fixture gives the service five relations and overrides the profile and the blocked
 * ids, which birthdayEntriesProvider combines with the switch. The tests change one input and read
 * the list again, with namesOf turning entries into short strings. The last test calls birthdaysOn
 * directly, without a container.
 */
#include "friend_provider_fixture.h"
#include "providers/chat/safety_providers.h"
#include "support/test_values.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The birthday switch and the birthdays the calendar shows.
namespace velto {
namespace {

using test::at;

Friendship withBirthday(Friendship relation, int month, int day)
{
    relation.birthday = Birthday{.month = month, .day = day};
    return relation;
}

// Puts (나) before the user's own entry, so one comparison checks names, order and whose birthday
// it is.
QStringList namesOf(const QList<BirthdayEntry> &entries)
{
    QStringList names;
    for (const BirthdayEntry &entry : entries)
        names.append(entry.isMine ? u"(나) "_s + entry.name : entry.name);
    return names;
}

class BirthdayProviders : public test::FriendProviders
{
protected:
    BirthdayProviders()
    {
        // Only ben and fay can appear: cara and dan are requests not yet accepted, and eve has no
        // birthday.
        service->relations = {withBirthday(test::relation(u"ben"_s), 4, 9),
                              withBirthday(test::relation(u"cara"_s, FriendshipState::incoming), 5, 1),
                              withBirthday(test::relation(u"dan"_s, FriendshipState::outgoing), 6, 2),
                              test::relation(u"eve"_s), withBirthday(test::relation(u"fay"_s), 2, 29)};
    }

    // Signed in as ana with this profile, the blocked ids following `blocked`.
    [[nodiscard]] std::unique_ptr<state::Container> signedInWith(std::optional<Birthday> own)
    {
        // The profile is fixed for the container's life, while the blocked ids are watched, so a
        // test can change them midway.
        auto container = start({
            state::overrideValue(profileProvider, state::AsyncValue<std::optional<Profile>>::data(
                                                      Profile{.nickname = u"아나"_s, .birthday = own})),
            state::overrideWith(blockedIdsProvider, [this](state::Ref &ref) { return ref.watch(blocked); }),
        });
        keep(*container, birthdayEntriesProvider);
        signIn(u"ana"_s);
        return container;
    }

    const state::NotifierProvider<test::Cell<QSet<QString>>> blocked =
        state::notifierProvider<test::Cell<QSet<QString>>>("blocked");
};

TEST_F(BirthdayProviders, TheUsersOwnComesFirstThenAcceptedFriendsWhoAreNotBlocked)
{
    const auto container = signedInWith(Birthday{.month = 3, .day = 3});
    EXPECT_EQ(namesOf(container->read(birthdayEntriesProvider)), (QStringList{u"(나) 아나"_s, u"ben"_s, u"fay"_s}))
        << "requests never, even with a birthday";

    set(*container, blocked, QSet<QString>{u"ben"_s});
    EXPECT_EQ(namesOf(container->read(birthdayEntriesProvider)), (QStringList{u"(나) 아나"_s, u"fay"_s}));
    set(*container, blocked, QSet<QString>());
    EXPECT_EQ(namesOf(container->read(birthdayEntriesProvider)), (QStringList{u"(나) 아나"_s, u"ben"_s, u"fay"_s}))
        << "back once unblocked";
}

TEST_F(BirthdayProviders, AProfileWithoutABirthdayStartsWithTheFriends)
{
    const auto container = signedInWith(std::nullopt);
    EXPECT_EQ(namesOf(container->read(birthdayEntriesProvider)), (QStringList{u"ben"_s, u"fay"_s}));
}

TEST_F(BirthdayProviders, TheSwitchOffEmptiesTheListAndEachChangeIsSavedOnce)
{
    const auto container = signedInWith(Birthday{.month = 3, .day = 3});
    BirthdayAlertNotifier &alert = container->notifier(birthdayAlertProvider);
    alert.set(false);
    EXPECT_TRUE(container->read(birthdayEntriesProvider).isEmpty());
    // Repeating the value in force must not save again, which is why three calls leave two saves.
    alert.set(false);
    alert.set(true);
    EXPECT_EQ(container->read(birthdayEntriesProvider).size(), 3);
    EXPECT_EQ(notificationPrefs->saves, (QList<bool>{false, true}));
}

TEST_F(BirthdayProviders, AStoredOffTurnsTheSwitchOffShortlyAfterStart)
{
    for (const bool stored : {false, true}) {
        // Both stored values are tried: the switch reads true before the load lands, and only a
        // stored false then changes it.
        notificationPrefs->stored = stored;
        const auto container = start();
        EXPECT_TRUE(container->read(birthdayAlertProvider)) << "on at first";
        settle();
        EXPECT_EQ(container->read(birthdayAlertProvider), stored);
    }
    // Taking over the stored value must not write it back.
    EXPECT_TRUE(notificationPrefs->saves.isEmpty());
}

TEST_F(BirthdayProviders, AChoiceMadeBeforeTheStoredValueArrivesStays)
{
    notificationPrefs->stored = false;
    // Holds the stored value back until resolve, so that the choice below comes first.
    notificationPrefs->hold.emplace();
    const auto container = start();
    BirthdayAlertNotifier &alert = container->notifier(birthdayAlertProvider);
    settle();
    // Off and on again ends at the value the switch started with, so comparing values can't reveal
    // that a choice was made; the stored false must lose all the same.
    alert.set(false);
    alert.set(true);
    notificationPrefs->hold->resolve(true);
    settle();
    EXPECT_TRUE(container->read(birthdayAlertProvider));
}

TEST(BirthdaysOn, TheEntriesOfTheDayInTheirOrderAndLeapDayBirthdaysOnTheTwentyEighth)
{
    const QList<BirthdayEntry> entries{
        {.name = u"a"_s, .birthday = {.month = 2, .day = 29}},
        {.name = u"b"_s, .birthday = {.month = 2, .day = 28}, .isMine = true},
        {.name = u"c"_s, .birthday = {.month = 3, .day = 1}},
    };
    // 2026 has no 29 February, so a moves to the 28th and stands before b, as in the list. In
    // 2024, a leap year, a stays on the 29th.
    EXPECT_EQ(namesOf(birthdaysOn(entries, QDate(2026, 2, 28))), (QStringList{u"a"_s, u"(나) b"_s}));
    EXPECT_EQ(namesOf(birthdaysOn(entries, QDate(2024, 2, 28))), QStringList{u"(나) b"_s});
    EXPECT_EQ(namesOf(birthdaysOn(entries, QDate(2024, 2, 29))), QStringList{u"a"_s});
    EXPECT_TRUE(birthdaysOn(entries, QDate(2026, 3, 2)).isEmpty());
}

} // namespace
} // namespace velto
