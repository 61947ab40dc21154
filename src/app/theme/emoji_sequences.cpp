#include "emoji_sequences.h"

#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

#include <algorithm>

namespace velto {

namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kTextLook = 0xFE0E;
constexpr char32_t kEmojiLook = 0xFE0F;
constexpr char32_t kFirstTag = 0xE0020;
constexpr char32_t kLastTag = 0xE007F;
// The characters of the Basic Multilingual Plane shown as emoji by default lie between these.
constexpr char16_t kFirstPlainEmoji = 0x231A;
constexpr char16_t kLastPlainEmoji = 0x2B55;

// Whether a unit may begin or mark an emoji. Most texts hold none and are not segmented at all.
[[nodiscard]] bool mayBeEmoji(QChar unit)
{
    return unit.isSurrogate() || unit == QChar(kEmojiLook) || unit == QChar(kKeycap) ||
           (unit >= QChar(kFirstPlainEmoji) && unit <= QChar(kLastPlainEmoji));
}

// Whether one grapheme cluster is drawn as emoji.
[[nodiscard]] bool isEmoji(QStringView cluster)
{
    if (!std::ranges::any_of(cluster, mayBeEmoji))
        return false;
    const QList<uint> points = cluster.toUcs4();
    const auto follows = [&points](auto mark) { return std::any_of(points.cbegin() + 1, points.cend(), mark); };
    if (follows([](uint point) { return point == kTextLook; }))
        return false;
    const auto base = static_cast<UChar32>(points.front());
    if (u_hasBinaryProperty(base, UCHAR_EMOJI_PRESENTATION))
        return true;
    return u_hasBinaryProperty(base, UCHAR_EMOJI) && follows([](uint point) {
               return point == kEmojiLook || point == kKeycap || point == kJoiner ||
                      u_hasBinaryProperty(static_cast<UChar32>(point), UCHAR_EMOJI_MODIFIER);
           });
}

} // namespace

QList<EmojiSequence> emojiSequences(QStringView text)
{
    QList<EmojiSequence> found;
    if (!std::ranges::any_of(text, mayBeEmoji))
        return found;
    // Qt's grapheme clusters hold an emoji's whole sequence: its variation selector, keycap, skin
    // tone and tags, the pictures its joiners join, a flag's pair of letters.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
        if (isEmoji(text.sliced(start, end - start)))
            found.append({start, end - start});
        start = end;
    }
    return found;
}

bool joinsOrMarks(char32_t point)
{
    return point == kJoiner || point == kTextLook || point == kEmojiLook || point == kKeycap ||
           (point >= kFirstTag && point <= kLastTag);
}

} // namespace velto
