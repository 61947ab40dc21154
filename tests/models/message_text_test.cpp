/*
 * Runs isBlankText over a table of texts that show nothing and texts that show something,
 * including neighbours of the blank ranges.
 */
#include "models/message_text.h"

#include <QString>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A text is blank when nothing of it shows: white space, characters drawn as nothing, characters
// that look blank and combining marks, in any mix; one character that shows is enough to send it.
TEST(MessageText, OnlyWhiteSpaceAndCharactersDrawnAsNothingOrLookingBlankAreBlank)
{
    // The check has to work on whole code points: tag characters and musical signs take two UTF-16
    // units, and a surrogate without its partner counts as showing. Marks are blank alone or after
    // blank-looking characters, but not once a letter is there to carry them. The flag row ends in
    // tag characters that are blank by themselves, yet the leading flag makes the text visible.
    // Not all control characters are blank either, as U+0008 shows. The lone surrogate is built
    // from a QChar because a string literal may not name one with an escape.
    const struct {
        const char *what;
        QString text;
        bool blank;
    } cases[] = {
        {"empty", u""_s, true},
        {"spaces", u"   "_s, true},
        {"tabs and new lines", u"\t\n\r\n\v\f"_s, true},
        {"no-break, ideographic and line-separator spaces", u"\u00A0\u3000\u2028\u202F"_s, true},
        {"zero-width space", u"\u200B"_s, true},
        {"joiners, marks and the byte order mark", u"\u200C\u200D\u200E\u200F\u2060\uFEFF"_s, true},
        {"Hangul fillers", u"\u3164\uFFA0\u115F\u1160"_s, true},
        {"soft hyphen and variation selector", u"\u00AD\uFE0F"_s, true},
        {"tag characters", u"\U000E0020\U000E007F"_s, true},
        {"musical format marks", u"\U0001D173"_s, true},
        {"combining marks alone", u"\u0301\u0308\u20DD\u0903"_s, true},
        {"braille blank", u"\u2800"_s, true},
        {"ideographic half fill space", u"\u303F"_s, true},
        {"musical null notehead", u"\U0001D159"_s, true},
        {"interlinear annotations and the object replacement character", u"\uFFF9\uFFFA\uFFFB\uFFFC"_s, true},
        {"marks after blank-looking characters", u"\u2800\u0301 \u303F\u0308"_s, true},
        {"a mark on a letter", u"e\u0301"_s, false},
        {"a mark on a syllable after a braille blank", u"\u2800가\u0308"_s, false},
        {"the replacement character", u"\uFFFD"_s, false},
        {"a letter between zero-width spaces", u"\u200B.\u200B"_s, false},
        {"Hangul after a filler", u"\u3164ㅋ"_s, false},
        {"a flag of tag characters", u"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"_s,
         false},
        {"the character after the last range", u"\U000E1000"_s, false},
        {"the character before the first range", u"\u0008"_s, false},
        {"a lone surrogate", QString(QChar(0xD800)), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isBlankText(c.text), c.blank) << c.what;
}

} // namespace
} // namespace velto
