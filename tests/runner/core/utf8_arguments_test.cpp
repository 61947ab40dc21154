/*
 * Checks the way from UTF-16 command-line text to UTF-8 arguments. wideToUtf8 converts one text
 * and gives an empty string if any part of it is malformed; commandLineArgsUtf8 applies this to a
 * split command line without its first entry. Two tables hold the rules, and two single tests
 * cover what a table of strings cannot express: a null pointer and text behind a terminator.
 */
#include "utf8_arguments.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velto::host::commandLineArgsUtf8;
using velto::host::kMaxWideUnits;
using velto::host::wideToUtf8;

struct Conversion {
    const char *name;
    std::u16string wide;
    // Empty also stands for failure. A lone surrogate voids the whole text: "ab" followed by a
    // high half gives "", not "ab".
    std::string utf8;
};

// Builds the texts around the length limit, which counts UTF-16 units and not bytes. 32765 letters
// and a pair make 32767 units and are kept whole, although they take 32769 bytes in UTF-8.
std::u16string repeated(std::u16string_view piece, std::size_t times)
{
    std::u16string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

class WideToUtf8Rules : public testing::TestWithParam<Conversion>
{
};

TEST_P(WideToUtf8Rules, ConvertsOrGivesEmpty)
{
    // The view and the pointer overload must agree on each entry. The table can therefore hold no
    // text with a zero unit inside, because the pointer overload would stop there.
    EXPECT_EQ(wideToUtf8(std::u16string_view(GetParam().wide)), GetParam().utf8);
    EXPECT_EQ(wideToUtf8(GetParam().wide.c_str()), GetParam().utf8);
}

// The cut falls after unit 32767: 32766 letters and a pair leave the pair's high half alone.
INSTANTIATE_TEST_SUITE_P(
    Table, WideToUtf8Rules,
    testing::Values(Conversion{"empty", u"", ""}, Conversion{"ascii", u"--open", "--open"},
                    Conversion{"hangul", u"벨토", "\xEB\xB2\xA8\xED\x86\xA0"},
                    Conversion{"two_byte", u"\u00E9", "\xC3\xA9"},
                    Conversion{"surrogate_pair", u"a\U0001F600b",
                               "a\xF0\x9F\x98\x80"
                               "b"},
                    Conversion{"lone_high_at_end", u"ab\xD83D", ""},
                    Conversion{"lone_high_before_letter", std::u16string{u'a', 0xD83D, u'b'}, ""},
                    Conversion{"lone_low", std::u16string{u'a', 0xDE00}, ""},
                    Conversion{"swapped_pair", std::u16string{0xDE00, 0xD83D}, ""},
                    Conversion{"longest_kept_whole", repeated(u"a", kMaxWideUnits), std::string(kMaxWideUnits, 'a')},
                    Conversion{"longer_cut", repeated(u"a", kMaxWideUnits + 100), std::string(kMaxWideUnits, 'a')},
                    Conversion{"cut_through_pair", repeated(u"a", kMaxWideUnits - 1) + u"\U0001F600", ""},
                    Conversion{"pair_ending_at_cut", repeated(u"a", kMaxWideUnits - 2) + u"\U0001F600",
                               std::string(kMaxWideUnits - 2, 'a') + "\xF0\x9F\x98\x80"}),
    [](const testing::TestParamInfo<Conversion> &testCase) { return testCase.param.name; });

TEST(WideToUtf8, NullGivesEmpty)
{
    // The cast selects the pointer overload, the one that can be given null.
    EXPECT_EQ(wideToUtf8(static_cast<const char16_t *>(nullptr)), "");
}

TEST(WideToUtf8, TextEndsAtItsTerminator)
{
    // The array is passed as a pointer, so its length is lost and the first zero ends the text
    // before the c.
    const char16_t text[] = {u'a', u'b', u'\0', u'c', u'\0'};
    EXPECT_EQ(wideToUtf8(text), "ab");
}

struct Split {
    const char *name;
    // No value means that splitting failed, an empty list that it found nothing. Both must give no
    // arguments. The entries are views, so the text behind them has to outlive the table.
    std::optional<std::vector<std::u16string_view>> split;
    std::vector<std::string> arguments;
};

class CommandLineArgsUtf8Rules : public testing::TestWithParam<Split>
{
};

// An argument that cannot be converted stays as an empty string, so those after it keep their
// positions: program, a, malformed, b becomes a, "", b.
TEST_P(CommandLineArgsUtf8Rules, SkipsTheProgramAndKeepsPlaces)
{
    EXPECT_EQ(commandLineArgsUtf8(GetParam().split), GetParam().arguments);
}

// At namespace scope because the table keeps a view of it until the tests run. The closing zero is
// needed, since the view finds its length by it.
constexpr char16_t kLoneHigh[] = {u'x', 0xD800, u'\0'};

INSTANTIATE_TEST_SUITE_P(Table, CommandLineArgsUtf8Rules,
                         testing::Values(Split{"failed_split", std::nullopt, {}},
                                         Split{"nothing_split", std::vector<std::u16string_view>{}, {}},
                                         Split{"program_only", std::vector<std::u16string_view>{u"velto.exe"}, {}},
                                         Split{"hangul_arguments",
                                               std::vector<std::u16string_view>{u"velto.exe", u"velto://일정", u"--x"},
                                               {"velto://\xEC\x9D\xBC\xEC\xA0\x95", "--x"}},
                                         Split{"unconvertible_keeps_place",
                                               std::vector<std::u16string_view>{u"velto.exe", u"a", kLoneHigh, u"b"},
                                               {"a", "", "b"}}),
                         [](const testing::TestParamInfo<Split> &testCase) { return testCase.param.name; });

} // namespace
