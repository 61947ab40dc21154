#pragma once

#include <QFont>
#include <QList>
#include <QRawFont>
#include <QString>
#include <QStringView>
#include <QTextLayout>

#include <optional>

namespace velto {

// The font a text's emoji are drawn in, each emoji whole. Qt picks a fallback font for each
// character alone, so that a sequence comes apart over several fonts: the "1" of a keycap stays in
// the text's font, an emoji variation selector goes to the first font that has one. Laid out in a
// font of this family alone, a sequence is shaped as the one picture the font makes of it.
class EmojiFont
{
public:
    // Over the family; an empty one draws no emoji of its own.
    explicit EmojiFont(QString family);

    [[nodiscard]] const QString &family() const { return m_family; }
    // The font the emoji in a text of `font` are drawn in: this family alone, at the text's size and
    // with its lines, upright and of regular weight, as a colour picture has no other.
    [[nodiscard]] QFont fontFor(const QFont &font) const;
    // Formats that lay out each emoji of `text` this family has in fontFor(font); none for a text
    // without emoji, so that most texts take Qt's plain path.
    [[nodiscard]] QList<QTextLayout::FormatRange> formats(const QString &text, const QFont &font) const;

private:
    // Whether the family has a picture for the emoji `sequence`.
    [[nodiscard]] bool draws(QStringView sequence) const;

    QString m_family;
    // What the family has glyphs for, read when the first emoji comes.
    mutable std::optional<QRawFont> m_glyphs;
};

// The program's, over the font library's emoji family.
[[nodiscard]] const EmojiFont &appEmojiFont();

} // namespace velto
