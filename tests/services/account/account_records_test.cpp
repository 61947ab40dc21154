/*
 * Checks the conversions between account data and JSON: a sign-up form to its metadata, a profile
 * row to a Profile, and a backend user to an AppUser. The functions are called directly, without a
 * server, and the moment of agreement is passed in, so no clock is involved. Where a test walks a
 * table, the case name in the failure message tells which entry broke.
 */
#include "services/account/app_user.h"
#include "services/account/profile.h"
#include "services/account/sign_up.h"

#include <QJsonArray>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Naming UTC explicitly keeps the expected stamps independent of the time zone of the machine
// running the tests.
QDateTime utc(int year, int month, int day, int hour, int minute, int second, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC);
}

TEST(SignUpMetadata, SendsOnlyWhatWasGiven)
{
    // The 250 ms must come back as ".250Z", so a stamp cut to whole seconds would fail.
    const QDateTime agreed = utc(2025, 3, 5, 9, 30, 0, 250);
    struct Case {
        const char *name;
        SignUpForm form;
        QJsonObject metadata;
    };
    // Whole objects are compared, so a surplus key fails just like a missing one. That is how the
    // cases show that a blank nickname or an absent birthday leaves its keys out, while
    // marketing_opt_in is sent even when false.
    const Case cases[] = {
        {"everything, nickname trimmed",
         {.nickname = u"  별 하나 "_s, .marketingOptIn = true, .birthday = Birthday{.month = 2, .day = 29}},
         {{"nickname"_L1, u"별 하나"_s},
          {"marketing_opt_in"_L1, true},
          {"birth_month"_L1, 2},
          {"birth_day"_L1, 29},
          {"terms_agreed_at"_L1, "2025-03-05T09:30:00.250Z"_L1}}},
        {"blank nickname, no birthday",
         {.nickname = u" \t "_s},
         {{"marketing_opt_in"_L1, false}, {"terms_agreed_at"_L1, "2025-03-05T09:30:00.250Z"_L1}}},
        {"empty nickname with a birthday",
         {.birthday = Birthday{.month = 12, .day = 31}},
         {{"marketing_opt_in"_L1, false},
          {"birth_month"_L1, 12},
          {"birth_day"_L1, 31},
          {"terms_agreed_at"_L1, "2025-03-05T09:30:00.250Z"_L1}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(signUpMetadata(c.form, agreed), c.metadata) << c.name;
}

TEST(SignUpMetadata, StampsTheMomentInUtc)
{
    // Seoul is nine hours ahead of UTC, so 09:00 there is 00:00 on the same date. The milliseconds
    // are written even when they are zero.
    const QDateTime seoul(QDate(2025, 3, 5), QTime(9, 0), QTimeZone("Asia/Seoul"));
    EXPECT_EQ(signUpMetadata({}, seoul).value("terms_agreed_at"_L1), "2025-03-05T00:00:00.000Z"_L1);
}

TEST(ProfileRows, MissingValuesBecomeEmptyAndBadBirthdaysNone)
{
    struct Case {
        const char *name;
        QJsonObject row;
        QString nickname;
        QString friendCode;
        std::optional<Birthday> birthday;
    };
    // A birthday needs both parts, as numbers, and a day the month can have. Fractions are cut
    // rather than rounded: 2.9 and 14.7 give 2 and 14, where rounding would give 3 and 15.
    const Case cases[] = {
        {"full row",
         {{"nickname"_L1, u"별"_s}, {"friend_code"_L1, u"TOVAK-AB12"_s}, {"birth_month"_L1, 3}, {"birth_day"_L1, 4}},
         u"별"_s,
         u"TOVAK-AB12"_s,
         Birthday{.month = 3, .day = 4}},
        {"nulls",
         {{"nickname"_L1, QJsonValue::Null},
          {"friend_code"_L1, QJsonValue::Null},
          {"birth_month"_L1, QJsonValue::Null},
          {"birth_day"_L1, QJsonValue::Null}},
         {},
         {},
         std::nullopt},
        {"30 February", {{"birth_month"_L1, 2}, {"birth_day"_L1, 30}}, {}, {}, std::nullopt},
        {"only a month", {{"birth_month"_L1, 5}}, {}, {}, std::nullopt},
        {"fractions cut", {{"birth_month"_L1, 2.9}, {"birth_day"_L1, 14.7}}, {}, {}, Birthday{.month = 2, .day = 14}},
        {"texts are no numbers", {{"birth_month"_L1, "2"_L1}, {"birth_day"_L1, "3"_L1}}, {}, {}, std::nullopt},
    };
    for (const Case &c : cases) {
        const Profile profile = profileOf(c.row);
        EXPECT_EQ(profile.nickname, c.nickname) << c.name;
        EXPECT_EQ(profile.friendCode, c.friendCode) << c.name;
        EXPECT_EQ(profile.birthday, c.birthday) << c.name;
    }
}

TEST(AppUsers, TakeIdAndAddressOfTheBackendUser)
{
    EXPECT_FALSE(appUserOf(std::nullopt));
    const auto user = appUserOf(backend::AuthUser{.id = u"u1"_s, .email = u"a@b.c"_s, .identities = {}, .raw = {}});
    // Stops the test here when there is no user, since the next lines dereference it.
    ASSERT_TRUE(user);
    EXPECT_EQ(user->id, u"u1"_s);
    EXPECT_EQ(user->email, u"a@b.c"_s);
    // A missing address does not make the user invalid; only the email reads as empty.
    const auto withoutAddress = appUserOf(backend::AuthUser{.id = u"u2"_s, .email = {}, .identities = {}, .raw = {}});
    ASSERT_TRUE(withoutAddress);
    EXPECT_TRUE(withoutAddress->email.isEmpty());
}

} // namespace
} // namespace velto
