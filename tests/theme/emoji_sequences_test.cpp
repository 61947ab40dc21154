/*
 * Checks which stretches of a text emojiSequences() reports as emoji, with one table of texts and
 * the sequences expected in them. An empty list means that the whole text is left to the text's
 * font.
 */
#include "support/emoji_texts.h"
#include "theme/emoji_sequences.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

namespace emojiTexts = test::emojiTexts;

TEST(EmojiSequences, FindEachEmojiWholeAndLeaveTextAlone)
{
    struct Case {
        const char *what;
        QString text;
        // Start and length, counted in UTF-16 units as QString does, so an emoji beyond U+FFFF
        // counts two. In "inside a text" the Korean word and its space take 0 to 2, the keycap 3
        // to 5, the next two characters 6 and 7, and the thumbs start at 8 and 10.
        QList<EmojiSequence> found;
    };
    const Case cases[] = {
        {"a keycap", emojiTexts::keycap, {{0, 3}}},
        {"a joined pair", emojiTexts::heartOnFire, {{0, 5}}},
        {"a skin tone", emojiTexts::toned, {{0, 4}}},
        {"an emoji by default", u"\U0001F600"_s, {{0, 2}}},
        {"a heart asking for the emoji look", u"\u2764\uFE0F"_s, {{0, 2}}},
        {"a flag's two letters, twice", u"\U0001F1F0\U0001F1F7\U0001F1EF\U0001F1F5"_s, {{0, 4}, {4, 4}}},
        {"a family of three joined", u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s, {{0, 8}}},
        {"a flag of tags", u"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"_s, {{0, 14}}},
        {"inside a text", u"모임 "_s + emojiTexts::keycap + u"번 \U0001F44D\U0001F44D"_s, {{3, 3}, {8, 2}, {10, 2}}},
        {"a heart shown as text by default", u"\u2764"_s, {}},
        {"an emoji asking for the text look", u"\u2764\uFE0E \U0001F600\uFE0E"_s, {}},
        {"a figure and a hash", u"1 #"_s, {}},
        {"a star of the text fonts", u"\u2605 \u2192"_s, {}},
        {"Korean", u"벨토에서 만나요"_s, {}},
        {"nothing", QString(), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(emojiSequences(c.text), c.found) << c.what;
}

} // namespace
} // namespace velto
