#include "base/asset_bundle.h"
#include "support/emoji_texts.h"
#include "theme/app_text_style.h"
#include "theme/desktop_emoji_family.h"
#include "theme/emoji_font.h"
#include "theme/emoji_sequences.h"
#include "theme/font_library.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

namespace emojiTexts = test::emojiTexts;

// The glyph runs of one line of `text` in `font`, its emoji laid out as `emoji` has them.
[[nodiscard]] QList<QGlyphRun> shaped(const QString &text, const QFont &font, const EmojiFont &emoji)
{
    QTextLayout layout(text, font);
    layout.setFormats(emoji.formats(text, font));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// The runs of one family.
[[nodiscard]] QList<QGlyphRun> runsOf(const QList<QGlyphRun> &runs, const QString &family)
{
    QList<QGlyphRun> found;
    std::ranges::copy_if(runs, std::back_inserter(found),
                         [&family](const QGlyphRun &run) { return run.rawFont().familyName() == family; });
    return found;
}

// The glyphs of all the runs.
[[nodiscard]] qsizetype glyphCount(const QList<QGlyphRun> &runs)
{
    return std::accumulate(runs.cbegin(), runs.cend(), qsizetype(0),
                           [](qsizetype sum, const QGlyphRun &run) { return sum + run.glyphIndexes().size(); });
}

// Whether the run, drawn in black on white, shows a colour other than a grey.
[[nodiscard]] bool drawnInColour(const QGlyphRun &run)
{
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.drawGlyphRun(QPointF(10, 90) - run.positions().front(), run);
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::max({pixel.red(), pixel.green(), pixel.blue()}) -
                    std::min({pixel.red(), pixel.green(), pixel.blue()}) >
                64)
                return true;
        }
    }
    return false;
}

// In each of the program's fonts, between Korean words, every sequence is one glyph of the emoji
// family and no glyph of another font, where the per-character fallback split it over two or three
// fonts: the keycap's figure in the text's font, an emoji variation selector in the first font that
// has one.
void expectEachSequenceIsOneGlyphOf(const EmojiFont &emoji)
{
    for (const AppFont font : AppFont::values()) {
        const QFont text = AppTextStyle{.family = font.spec().family, .size = 24}.toFont();
        const qsizetype words = glyphCount(shaped(u"모임  시작"_s, text, emoji));
        for (const QString &sequence : emojiTexts::sequences) {
            SCOPED_TRACE(font.spec().family.toStdString() + " " + sequence.toStdString());
            const QList<QGlyphRun> runs = shaped(u"모임 "_s + sequence + u" 시작"_s, text, emoji);
            const QList<QGlyphRun> emojiRuns = runsOf(runs, emoji.family());
            ASSERT_EQ(emojiRuns.size(), 1);
            EXPECT_EQ(emojiRuns.front().glyphIndexes().size(), 1);
            EXPECT_EQ(glyphCount(runs), words + 1) << "a part of the sequence drawn in another font";
        }
    }
}

TEST(EmojiFont, TheDesktopsColourFontDrawsEachSequenceAsOneGlyphInColour)
{
    const QString colour = desktopColourEmojiFamily();
    if (colour.isEmpty())
        GTEST_SKIP() << "the desktop has no colour emoji font; scripts/setup installs fonts-noto-color-emoji";
    const EmojiFont emoji(colour);
    expectEachSequenceIsOneGlyphOf(emoji);
    const QFont text = AppTextStyle{.size = 48}.toFont();
    for (const QString &sequence : emojiTexts::sequences) {
        const QList<QGlyphRun> runs = shaped(sequence, text, emoji);
        ASSERT_EQ(runs.size(), 1);
        EXPECT_TRUE(drawnInColour(runs.front())) << sequence.toStdString();
    }
}

TEST(EmojiFont, WithoutAColourFontTheBundledFontDrawsEachSequenceWhole)
{
    FontLibrary library(rootAssetBundle().path(u"assets/fonts"_s), FontLibrary::addApplicationFont,
                        [] { return QString(); });
    const EmojiFont emoji(library.emojiFamily());
    ASSERT_EQ(emoji.family(), u"Noto Emoji"_s);
    expectEachSequenceIsOneGlyphOf(emoji);
}

TEST(EmojiFont, LeavesTextAndEmojiItCannotDrawToQt)
{
    const QFont text = AppTextStyle{.family = u"Gaegu"_s, .size = 20}.toFont();
    const QString withEmoji = u"모임 \U0001F600"_s;
    EXPECT_TRUE(EmojiFont(QString()).formats(withEmoji, text).isEmpty()) << "no emoji font";
    EXPECT_TRUE(EmojiFont(appFontLibrary().loadFamily(u"Gaegu"_s)).formats(withEmoji, text).isEmpty())
        << "a font without the emoji";
    EXPECT_TRUE(appEmojiFont().formats(u"벨토에서 만나요 ★"_s, text).isEmpty()) << "a text without emoji";
}

// A sequence goes to the family only when it has each picture the sequence joins: one joining a
// picture the family lacks (a sequence newer than the font) is left to Qt's fallback, which may know
// it, where the family alone drew that picture as a box. What only joins or marks the pictures needs
// no glyph: Gowun Batang has a heart suit and the figures, but neither a joiner, a variation
// selector, the keycap, tags nor fire.
TEST(EmojiFont, TakesOnlySequencesItHasEachPictureOf)
{
    const EmojiFont emoji(appFontLibrary().loadFamily(u"GowunBatang"_s));
    const QFont text = AppTextStyle{.family = u"Gaegu"_s, .size = 20}.toFont();
    struct Case {
        QString sequence;
        bool taken;
    };
    const Case cases[] = {
        {u"\u2665\uFE0F"_s, true},
        {emojiTexts::keycap, true},
        {u"\u2665\uFE0F\u200D\u2660\uFE0F"_s, true},
        {u"\u2665\uFE0F\U000E0067\U000E007F"_s, true},
        {u"\u2665\uFE0F\u200D\U0001F525"_s, false},
    };
    for (const Case &tried : cases) {
        SCOPED_TRACE(tried.sequence.toStdString());
        ASSERT_EQ(emojiSequences(tried.sequence).size(), 1) << "one emoji";
        EXPECT_EQ(emoji.formats(u"모임 "_s + tried.sequence, text).size(), tried.taken ? 1 : 0);
    }
}

TEST(EmojiFont, DrawsAtTheTextsSizeWithItsLinesUprightAndRegular)
{
    QFont text = AppTextStyle{.family = u"Gaegu"_s, .size = 20, .weight = QFont::Bold}.toFont();
    text.setStrikeOut(true);
    text.setItalic(true);
    const QFont emoji = EmojiFont(u"Noto Color Emoji"_s).fontFor(text);
    EXPECT_EQ(emoji.families(), QStringList{u"Noto Color Emoji"_s});
    EXPECT_EQ(emoji.pixelSize(), 20);
    EXPECT_TRUE(emoji.strikeOut()) << "a done entry's line runs through its emoji too";
    EXPECT_EQ(emoji.weight(), QFont::Normal);
    EXPECT_FALSE(emoji.italic());
    EXPECT_EQ(emoji.styleStrategy() & QFont::NoFontMerging, QFont::NoFontMerging);
}

} // namespace
} // namespace velto
