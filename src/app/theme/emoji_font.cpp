#include "emoji_font.h"

#include "emoji_sequences.h"
#include "font_library.h"

#include <QTextCharFormat>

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
    // Told by its first character: a font without that has no picture of the sequence.
    const QChar first = sequence.front();
    if (first.isHighSurrogate() && sequence.size() > 1)
        return m_glyphs->supportsCharacter(QChar::surrogateToUcs4(first, sequence[1]));
    return m_glyphs->supportsCharacter(first);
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
