/*
 * Checks the small conversions around friends: server words to results, ids to default colours,
 * colours to ink and hex text, and request times to a short age. Inputs that come from outside,
 * such as an unknown word or malformed colour text, must end in a defined fallback or an empty
 * optional.
 */
#include "models/friend.h"

#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;

// The match is exact and case-sensitive. The server's words use underscores, so even the
// enumerator's own spelling, alreadyFriends, falls back to notFound.
TEST(FriendRequestResultFromServer, MapsKnownWordsAndFallsBackToNotFound)
{
    const std::pair<const char16_t *, FriendRequestResult::Value> cases[] = {
        {u"requested", FriendRequestResult::requested},
        {u"accepted", FriendRequestResult::accepted},
        {u"already_friends", FriendRequestResult::alreadyFriends},
        {u"already_requested", FriendRequestResult::alreadyRequested},
        {u"self", FriendRequestResult::self},
        {u"limit", FriendRequestResult::limit},
        {u"not_found", FriendRequestResult::notFound},
        {u"Limit", FriendRequestResult::notFound},
        {u"", FriendRequestResult::notFound},
        {u"alreadyFriends", FriendRequestResult::notFound},
    };
    for (const auto &[word, expected] : cases) {
        const QString text = QString::fromUtf16(word);
        EXPECT_EQ(FriendRequestResult::fromServer(text), expected) << text.toStdString();
    }
}

// The indexes are pinned because a change to the hash or to the palette's order would give friends
// without a chosen colour a different one. An empty id is accepted and gives the first colour.
TEST(FriendColorFor, PicksFromThePaletteByIdHash)
{
    const std::pair<const char16_t *, std::size_t> cases[] = {
        {u"", 0},
        {u"a", 1},
        {u"abc", 0},
        {u"가", 4},
        {u"😀", 1}, // two UTF-16 units
        // Long ids wrap; only the low 31 bits may count.
        {u"zzzzzzzzzz", 4},
        {u"friend-user-0001", 2},
    };
    for (const auto &[id, index] : cases) {
        const QString userId = QString::fromUtf16(id);
        EXPECT_EQ(friendColorFor(userId).rgba(), kFriendColors.at(index)) << userId.toStdString();
    }
}

// With no colour set, id "a" gives index 1 as in the table above; once set, the chosen colour
// wins.
TEST(FriendColorOf, TheChosenColourElseTheDefaultForTheId)
{
    Friendship relation{.otherId = u"a"_s};
    EXPECT_EQ(friendColorOf(relation).rgba(), kFriendColors.at(1));
    relation.color = QColor::fromRgba(0xFF123456);
    EXPECT_EQ(friendColorOf(relation).rgba(), 0xFF123456U);
}

TEST(FriendInk, DarkOnLightFillsWhiteOnDarkOnes)
{
    constexpr QRgb kDarkBrown = 0xFF2B241D;
    constexpr QRgb kWhite = 0xFFFFFFFF;
    // The luminance is computed from linearised channels. Grey 0xCC is 204 / 255 = 0.8 as stored
    // but about 0.604 once linearised, and 0xCB gives about 0.597, so the two rows sit on either
    // side of the limit.
    const std::pair<QRgb, QRgb> cases[] = {
        {0xFFFFFFFF, kDarkBrown},
        {0xFF000000, kWhite},
        {0xFFCCCCCC, kDarkBrown}, // luminance just above 0.6
        {0xFFCBCBCB, kWhite},     // just below
    };
    for (const auto &[fill, ink] : cases)
        EXPECT_EQ(friendInk(QColor::fromRgba(fill)).rgba(), ink) << std::hex << fill;
    // A palette colour light enough to need dark ink would fail here.
    for (const QRgb fill : kFriendColors)
        EXPECT_EQ(friendInk(QColor::fromRgba(fill)).rgba(), kWhite) << std::hex << fill;
}

// Each channel keeps two digits, so 0x0A is written as 0A. Alpha is dropped even when the colour
// is translucent.
TEST(HexOf, UpperCaseRgbWithoutAlpha)
{
    EXPECT_EQ(hexOf(QColor(0x0A, 0x0B, 0x0C, 0x80)), u"#0A0B0C"_s);
    EXPECT_EQ(hexOf(QColor::fromRgba(0xFF12AB3F)), u"#12AB3F"_s);
    EXPECT_EQ(hexOf(QColor(Qt::black)), u"#000000"_s);
}

// Three digits are doubled one by one, so AbC becomes AABBCC, and the result is opaque. Outer
// whitespace is trimmed but inner is refused. The rows with a sign or 0x have six characters and
// would pass a plain base-16 number conversion, so the characters themselves have to be checked.
TEST(ParseHexColor, AcceptsSixOrThreeDigitsWithOptionalHash)
{
    struct Case {
        const char16_t *text;
        std::optional<QRgb> expected;
    };
    const Case cases[] = {
        {u"#AbC", 0xFFAABBCC},
        {u"abc", 0xFFAABBCC},
        {u"  12ab3f  ", 0xFF12AB3F},
        {u"\t#12AB3F\n", 0xFF12AB3F},
        {u"000000", 0xFF000000},
        {u"#12", std::nullopt},
        {u"12345", std::nullopt},
        {u"#1234567", std::nullopt},
        {u"GG0000", std::nullopt},
        {u"0x12ab", std::nullopt},
        {u"+12ab3", std::nullopt},
        {u"-12ab3", std::nullopt},
        {u"##123456", std::nullopt},
        {u"12 ab3", std::nullopt},
        {u"#", std::nullopt},
        {u"", std::nullopt},
        {u"１２３４５６", std::nullopt}, // full-width digits
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const std::optional<QColor> color = parseHexColor(text);
        // Stops before the dereference below if only one side holds a value.
        ASSERT_EQ(color.has_value(), c.expected.has_value()) << text.toStdString();
        if (color) {
            EXPECT_EQ(color->rgba(), *c.expected) << text.toStdString();
        }
    }
}

// The hex text carries no alpha, so the round trip holds for opaque colours such as this one.
TEST(ParseHexColor, ReadsBackWhatHexOfWrites)
{
    const QColor color = QColor::fromRgba(0xFF4F7A9C);
    EXPECT_EQ(parseHexColor(hexOf(color))->rgba(), color.rgba());
}

TEST(FriendRequestAgo, CountsMinutesHoursThenCalendarDays)
{
    struct Case {
        const char *name;
        std::optional<QDateTime> createdAt;
        QDateTime now;
        std::optional<QString> expected;
    };
    const QDateTime noon = at(2026, 4, 14, 12);
    const Case cases[] = {
        {"no time", std::nullopt, noon, std::nullopt},
        {"in the future", at(2026, 4, 14, 13), noon, u"방금"_s},
        {"59 seconds", at(2026, 4, 14, 11, 59, 1), noon, u"방금"_s},
        {"one minute", at(2026, 4, 14, 11, 59), noon, u"1분 전"_s},
        {"59 minutes", at(2026, 4, 14, 11, 1), noon, u"59분 전"_s},
        {"one hour", at(2026, 4, 14, 11), noon, u"1시간 전"_s},
        {"23 hours 59 minutes", at(2026, 4, 13, 12, 1), noon, u"23시간 전"_s},
        {"24 hours", at(2026, 4, 13, 12), noon, u"어제"_s},
        {"25 hours across one midnight", at(2026, 4, 13, 0, 30), at(2026, 4, 14, 1, 30), u"어제"_s},
        {"25.5 hours across two midnights", at(2026, 4, 12, 23), at(2026, 4, 14, 0, 30), u"2일 전"_s},
        {"49 hours across two midnights", at(2026, 4, 12, 0, 30), at(2026, 4, 14, 1, 30), u"2일 전"_s},
        {"ten days", at(2026, 4, 4, 12), noon, u"10일 전"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(friendRequestAgo(c.createdAt, c.now), c.expected) << c.name;
}

} // namespace
} // namespace velto
