/*
 * Compares the app's isBlankText() with the database's private.is_blank(), first on single code
 * points and then on whole texts. For the first, each side is reduced to a sorted list of
 * inclusive runs, so that two lists can be compared directly and a failure prints a few ranges
 * instead of thousands of characters. The second uses a fixed table, whose expected answer both
 * sides must give.
 */
#include "models/blank_code_points.h"
#include "models/message_text.h"
#include "pg_connection.h"
#include "support/local_backend.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::Literals::StringLiterals;

// The app's send button and the server's checks are one rule of what a blank text is: they agree
// on every code point, and on texts of several.
namespace velto {
namespace {

using gateway::PgConnection;
using CodeRanges = QList<std::pair<char32_t, char32_t>>;

constexpr char32_t kLastCodePoint = 0x10FFFF;

[[nodiscard]] bool isSurrogate(char32_t code)
{
    // The same bounds appear in decimal in the server's query, 55296 and 57343; the two must stay
    // equal or the lists would cover different code points.
    return code >= 0xD800 && code <= 0xDFFF;
}

// The runs of code points that the app takes for blank alone; NUL, which no text of the server
// holds, and the surrogates, which are no characters, left out.
[[nodiscard]] CodeRanges appBlankRanges()
{
    CodeRanges ranges;
    for (char32_t code = 1; code <= kLastCodePoint; ++code) {
        // Each code point is tested as a text of its own. Those above 0xFFFF become two UTF-16
        // units here, so the app's rule has to read pairs correctly.
        if (isSurrogate(code) || !isBlankText(QString::fromUcs4(&code, 1)))
            continue;
        // Extends the last run only when this code follows it directly: blanks at 5, 6 and 9 give
        // {5, 6} and {9, 9}. This works because the codes come in rising order.
        if (!ranges.isEmpty() && ranges.last().second == code - 1)
            ranges.last().second = code;
        else
            ranges.append({code, code});
    }
    return ranges;
}

// Finds the same runs inside the database with a single query. Among the blank codes, code minus
// row number is constant within a run: 5, 6 and 9 have row numbers 1, 2 and 3, giving 4, 4 and 6,
// so grouping yields 5 to 6 and 9 to 9. Ordering by the first column puts the runs in the order
// appBlankRanges() produces.
[[nodiscard]] CodeRanges serverBlankRanges(PgConnection &owner)
{
    const gateway::PgResult result =
        owner.exec("select min(code), max(code) from (select code, code - row_number() over (order by code) as run "
                   "from generate_series(1, $1::integer) code where (code < 55296 or code > 57343) and "
                   "private.is_blank(chr(code))) "
                   "blank group by run order by 1"_ba,
                   {QByteArray::number(kLastCodePoint)});
    CodeRanges ranges;
    for (int row = 0; row < result.rowCount(); ++row)
        ranges.append({char32_t(result.value(row, 0).toUInt()), char32_t(result.value(row, 1).toUInt())});
    return ranges;
}

TEST(BlankTextAgreement, TheServerAndTheAppTakeTheSameCodePointsForBlank)
{
    PgConnection owner(test::LocalBackend::shared().databaseUrl());
    const CodeRanges app = appBlankRanges();
    EXPECT_EQ(serverBlankRanges(owner), app);

    // The generated list is compared range by range, so it must be sorted and have neighbouring
    // ranges joined; two ranges that touch would fail here although they cover the same
    // characters.
    CodeRanges listed;
    for (const blank_code_points::Range &range : blank_code_points::kRanges)
        listed.append({range.first, range.last});
    EXPECT_EQ(app, listed) << "the app's rule is the generated list";
}

TEST(BlankTextAgreement, TheServerAndTheAppAgreeOnTexts)
{
    // The pairs to watch are characters that are blank alone but not beside a visible one: a
    // combining mark, a variation selector, a joiner, tag characters. One character that is not
    // blank makes the whole text not blank, wherever it stands.
    const struct {
        const char *what;
        QString text;
        bool blank;
    } cases[] = {
        {"empty", u""_s, true},
        {"white space", u" \t\n\u3000\u00A0"_s, true},
        {"zero-width characters", u"\u200B\u200C\u200D\u2060\uFEFF"_s, true},
        {"Hangul fillers", u"\u3164\uFFA0\u115F\u1160"_s, true},
        {"marks alone", u"\u0301\u0308\u20DD\u0903"_s, true},
        {"the blank-looking characters", u"\u2800\u303F\U0001D159\uFFF9\uFFFA\uFFFB\uFFFC"_s, true},
        {"a variation selector alone", u"\uFE0F"_s, true},
        {"tag characters", u"\U000E0020\U000E007F"_s, true},
        {"a mix of all", u" \u2800\u0301\u303F\u200B\U0001D159\uFFFC\u3164 "_s, true},
        {"a mark on a letter", u"e\u0301"_s, false},
        {"a mark on a syllable", u"가\u0308"_s, false},
        {"Hangul after a filler", u"\u3164ㅋ"_s, false},
        {"a letter among blank-looking characters", u"\u2800a\uFFFC"_s, false},
        {"a heart with its variation selector", u"\u2764\uFE0F"_s, false},
        {"joined emoji", u"\U0001F469\u200D\U0001F4BB"_s, false},
        {"a flag of tag characters", u"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"_s,
         false},
        {"an ordinary text", u"내일 7시에 봐요!"_s, false},
        {"a dot", u"."_s, false},
    };
    PgConnection owner(test::LocalBackend::shared().databaseUrl());
    for (const auto &c : cases) {
        EXPECT_EQ(isBlankText(c.text), c.blank) << c.what << ": the app";
        // The database answers a boolean as the text "t" or "f".
        EXPECT_EQ(owner.exec("select private.is_blank($1)"_ba, {c.text.toUtf8()}).value(0, 0) == "t", c.blank)
            << c.what << ": the server";
    }
}

} // namespace
} // namespace velto
