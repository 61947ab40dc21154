#pragma once

#include <QList>
#include <QStringView>

namespace velto {

// Where one emoji stands in a text, in UTF-16 code units.
struct EmojiSequence {
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const EmojiSequence &, const EmojiSequence &) = default;
};

// The emoji of a text, each drawn as one picture: a character shown as emoji by default (😀), or
// one shown as text by default that asks for the emoji look (❤️, a keycap 1️⃣), with what joins it
// into one picture: skin tones (👍🏽), joiners (❤️‍🔥), tags, and a flag's two letters. A character
// that asks for the text look (❤︎) and one shown as text by default (❤) stay text.
[[nodiscard]] QList<EmojiSequence> emojiSequences(QStringView text);

// Whether a character of a sequence only joins or marks its pictures: a joiner, a variation
// selector, the keycap, a tag. A font shapes it into the picture without a glyph of its own.
[[nodiscard]] bool joinsOrMarks(char32_t point);

} // namespace velto
