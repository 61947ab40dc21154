/*
 * Checks the rules behind signing up and deleting an account: whether an e-mail address is
 * acceptable, which sign-up conditions the typed fields meet, and how a deletion deadline is
 * written. Each test walks a table of inputs and calls the functions directly, with no state
 * carried between rows. The expectations do not stop the loop, so one run reports every failing
 * row.
 */
#include "models/account_rules.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// White space is dropped at the ends only. Inside the address a single space of whatever kind
// makes it invalid, and so does a missing local part, a doubled @ or a domain without a dot. A
// null string is simply invalid.
TEST(AccountRules, AnEmailAddressIsCheckedTrimmedAndWithoutAnyWhiteSpace)
{
    struct Case {
        QString text;
        bool valid;
    };
    const Case cases[] = {
        {u"a@b.co"_s, true},
        {u"  someone@example.com \t"_s, true},
        {u"someone@example"_s, false},
        {u"someone@@example.com"_s, false},
        {u"some one@example.com"_s, false},
        // A no-break and an ideographic space are white space too.
        {u"some\u00a0one@example.com"_s, false},
        {u"someone@exam\u3000ple.com"_s, false},
        {u"@example.com"_s, false},
        {QString(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isEmailAddress(c.text), c.valid) << c.text.toStdString();
}

// The nickname is measured after trimming, so two letters between spaces pass while one or eleven
// fail. The password is taken as typed: "   1    " has 3 + 1 + 4 = 8 characters and is long
// enough, while seven are not. Only ASCII digits satisfy the digit check.
TEST(AccountRules, TheSignUpChecksFollowTheFieldsAsTyped)
{
    struct Case {
        const char *name;
        QString nickname;
        QString password;
        QString confirmation;
        // Filled by position, so the flags in each row must keep the order in which SignUpChecks
        // declares them.
        SignUpChecks expected;
    };
    const QString email = u"a@b.co"_s;
    const Case cases[] = {
        {"two letters with spaces around",
         u"  벨토  "_s,
         u"abcdefg1"_s,
         u"abcdefg1"_s,
         {true, true, true, true, true, true}},
        {"one letter", u"벨"_s, u"abcdefg1"_s, QString(), {false, true, true, true, false, false}},
        {"eleven letters",
         u"가나다라마바사아자차카"_s,
         u"abcdefg1"_s,
         QString(),
         {false, true, true, true, false, false}},
        {"eight letters without a digit",
         u"벨토"_s,
         u"abcdefgh"_s,
         u"abcdefgh"_s,
         {true, true, true, false, true, true}},
        {"seven with a digit", u"벨토"_s, u"abcdef1"_s, QString(), {true, true, false, true, false, false}},
        {"a full-width digit is no digit",
         u"벨토"_s,
         u"abcdefg\uff11"_s,
         QString(),
         {true, true, true, false, false, false}},
        {"spaces count toward the length", u"벨토"_s, u"   1    "_s, QString(), {true, true, true, true, false, false}},
        {"a trailing space is a mismatch",
         u"벨토"_s,
         u"abcdefg1"_s,
         u"abcdefg1 "_s,
         {true, true, true, true, true, false}},
    };
    for (const Case &c : cases) {
        const SignUpChecks checks = checkSignUp(c.nickname, email, c.password, c.confirmation);
        EXPECT_EQ(checks.nicknameOk, c.expected.nicknameOk) << c.name;
        EXPECT_EQ(checks.emailValid, c.expected.emailValid) << c.name;
        EXPECT_EQ(checks.passwordLong, c.expected.passwordLong) << c.name;
        EXPECT_EQ(checks.passwordDigit, c.expected.passwordDigit) << c.name;
        EXPECT_EQ(checks.confirmFilled, c.expected.confirmFilled) << c.name;
        EXPECT_EQ(checks.confirmMatches, c.expected.confirmMatches) << c.name;
    }
}

// 1 March 9:30 plus 72 hours is 4 March 9:30, shown as 9 in the morning. Minutes are cut, not
// rounded, so 23:59 stays at 11. Hours 0 and 12 both read 12, told apart by the morning or
// afternoon word.
TEST(AccountRules, TheDeadlineIsSeventyTwoHoursLaterOnTheTwelveHourClockWithoutMinutes)
{
    struct Case {
        QDateTime requested;
        QString label;
    };
    const Case cases[] = {
        {QDateTime(QDate(2026, 3, 1), QTime(9, 30)), u"3월 4일 오전 9시"_s},
        {QDateTime(QDate(2026, 3, 1), QTime(0, 10)), u"3월 4일 오전 12시"_s},
        {QDateTime(QDate(2026, 3, 1), QTime(12, 45)), u"3월 4일 오후 12시"_s},
        {QDateTime(QDate(2026, 3, 1), QTime(23, 59)), u"3월 4일 오후 11시"_s},
        {QDateTime(QDate(2026, 1, 31), QTime(22, 0)), u"2월 3일 오후 10시"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deadlineLabel(deletionDeadline(c.requested)), c.label) << c.requested.toString().toStdString();
}

} // namespace
} // namespace velto
