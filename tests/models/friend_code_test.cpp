/*
 * Checks the two ways a friend code is handled as text: reduced to its four significant characters
 * when typed, and cut in two for display.
 */
#include "models/friend_code.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Separators and non-ASCII characters go before the prefix is recognised, so a prefix broken up by
// spaces still counts. An incomplete prefix is kept as ordinary characters, and anything past four
// is cut.
TEST(FriendCode, TypedOrPastedTextKeepsTheFourCharactersAfterThePrefix)
{
    const std::pair<QString, QString> cases[] = {
        {u"tovak-ab12"_s, u"AB12"_s}, {u"  TOVAK-AB12  "_s, u"AB12"_s}, {u"TO VAK - A B 1 2"_s, u"AB12"_s},
        {u"TOVAKAB12"_s, u"AB12"_s},  {u"TOVAK--AB12"_s, u"AB12"_s},    {u"AB12CD"_s, u"AB12"_s},
        {u"a-b 1.2"_s, u"AB12"_s},    {u"가A나B다1é2"_s, u"AB12"_s},    {u"TOVAK"_s, QString()},
        {u"TOVA"_s, u"TOVA"_s},       {u"\tab\n12"_s, u"AB12"_s},       {QString(), QString()},
    };
    for (const auto &[typed, kept] : cases)
        EXPECT_EQ(cleanFriendCodeInput(typed), kept) << typed.toStdString();
}

// The hyphen stays with the tail. A leading hyphen leaves no word to colour, so the code stays
// whole in the head.
TEST(FriendCode, TheCardColoursTheWordBeforeTheFirstHyphen)
{
    struct Case {
        QString code;
        QString head;
        QString tail;
    };
    const Case cases[] = {
        {u"TOVAK-AB12"_s, u"TOVAK"_s, u"-AB12"_s},
        {u"TOVAK-AB-12"_s, u"TOVAK"_s, u"-AB-12"_s},
        {u"AB12"_s, u"AB12"_s, QString()},
        {u"-AB12"_s, u"-AB12"_s, QString()},
    };
    for (const Case &c : cases) {
        const FriendCodeParts parts = splitFriendCode(c.code);
        EXPECT_EQ(parts.head, c.head) << c.code.toStdString();
        EXPECT_EQ(parts.tail, c.tail) << c.code.toStdString();
    }
    EXPECT_EQ(friendCodePrefix(), u"TOVAK-"_s);
}

} // namespace
} // namespace velto
