#include "emoji_font.h"

#include "emoji_sequences.h"
#include "font_library.h"

#include <QTextCharFormat>

#include <algorithm>
#include <utility>

namespace velto {

EmojiFont::EmojiFont(QString family) : m_family(std::move(family)) {}

QFont EmojiFont::fontFor(const QFont &font) const
{
    QFont emoji = font;
    emoji.setFamilies({m_family});
    emoji.setStyleStrategy(QFont::NoFontMerging);
    emoji.setWeight(QFont::Normal);
    emoji.setStyle(QFont::StyleNormal);
    return emoji;
}

bool EmojiFont::draws(QStringView sequence) const
{
    if (!m_glyphs)
        m_glyphs = QRawFont::fromFont(fontFor(QFont()));
    // Each picture it joins, not only its first: a joined sequence newer than the font may join one
    // the font lacks, which drawn in this family alone would be a box.
    const QList<uint> points = sequence.toUcs4();
    return std::ranges::all_of(
        points, [this](uint point) { return joinsOrMarks(point) || m_glyphs->supportsCharacter(point); });
}

QList<QTextLayout::FormatRange> EmojiFont::formats(const QString &text, const QFont &font) const
{
    if (m_family.isEmpty())
        return {};
    const QList<EmojiSequence> sequences = emojiSequences(text);
    if (sequences.isEmpty())
        return {};
    QTextCharFormat emoji;
    emoji.setFont(fontFor(font), QTextCharFormat::FontPropertiesAll);
    QList<QTextLayout::FormatRange> formats;
    for (const EmojiSequence &sequence : sequences) {
        // An emoji newer than the font is left to Qt's fallback, which may know it.
        if (draws(QStringView(text).sliced(sequence.start, sequence.length)))
            formats.append({static_cast<int>(sequence.start), static_cast<int>(sequence.length), emoji});
    }
    return formats;
}

const EmojiFont &appEmojiFont()
{
    static const EmojiFont font(appFontLibrary().emojiFamily());
    return font;
}

} // namespace velto
