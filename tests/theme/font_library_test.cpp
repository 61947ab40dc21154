/*
 * Checks how fonts get from the bundled files into Qt, and how a text style turns into a QFont.
 * FontLibrary takes its folder, its registering function and its lookup of the desktop's emoji
 * font as arguments, so the tests of loading pass recorders and count the files asked for. The
 * tests of drawing use appFontLibrary(), the program's own library, and look at what Qt really
 * matched or painted. Fonts registered with Qt stay for the whole process, so those tests can't
 * assume a fresh font database.
 */
#include "base/asset_bundle.h"
#include "models/reactions.h"
#include "support/test_values.h"
#include "theme/app_text_style.h"
#include "theme/font_library.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

[[nodiscard]] QString fontsFolder()
{
    return rootAssetBundle().path(u"assets/fonts"_s);
}

// Registers for real and notes the file names, in order.
struct RecordingRegister {
    // Not owned. The list lies outside because the call operator is const and the library may hold
    // a copy of this object; it must outlive the library, so tests declare it first.
    QStringList *files;
    QStringList operator()(const QString &path) const
    {
        // Noted before registering, so an attempt that fails is counted too.
        files->append(QFileInfo(path).fileName());
        return FontLibrary::addApplicationFont(path);
    }
};

TEST(FontLibrary, RegistersNothingUntilAskedThenOnlyThatFamily)
{
    QStringList registered;
    FontLibrary library(fontsFolder(), RecordingRegister{&registered});
    EXPECT_TRUE(registered.isEmpty());

    // One load brings in all weights of the family, lightest first.
    EXPECT_TRUE(library.load(AppFont::sunflower));
    EXPECT_EQ(registered,
              QStringList({u"Sunflower_300Light.ttf"_s, u"Sunflower_500Medium.ttf"_s, u"Sunflower_700Bold.ttf"_s}));

    // Loading by AppFont and by name share one record of what is loaded, so neither call adds to
    // the three files.
    EXPECT_TRUE(library.load(AppFont::sunflower));
    library.loadFamily(u"Sunflower"_s);
    EXPECT_EQ(registered.size(), 3) << "a family is registered once";

    // The fourth file. The spaced name below adds none, and a family that isn't the program's
    // comes back under the name it was asked by.
    library.loadFamily(u"SongMyung"_s);
    EXPECT_EQ(registered.last(), u"SongMyung_400Regular.ttf"_s);
    library.loadFamily(u"Song Myung"_s);
    EXPECT_EQ(library.loadFamily(u"DejaVu Sans"_s), u"DejaVu Sans"_s);
    EXPECT_EQ(registered.size(), 4) << "families of none of the five are left alone";
}

TEST(FontLibrary, AFamilyWithoutFilesDoesNotLoad)
{
    const QTemporaryDir empty;
    QStringList registered;
    // The folder exists but holds no fonts: load() reports failure without calling the registering
    // function for a file that isn't there.
    FontLibrary library(empty.path(), RecordingRegister{&registered});
    EXPECT_FALSE(library.load(AppFont::gaegu));
    EXPECT_TRUE(registered.isEmpty());
}

TEST(FontLibrary, EachFontResolvesItsFamilyToTheFilesOwnFamily)
{
    // The program's name for a family and the one inside its files can differ: "SongMyung" is
    // "Song Myung" to Qt.
    struct Case {
        AppFont font;
        const char *fileFamily;
    };
    const Case cases[] = {
        {AppFont::gowunBatang, "Gowun Batang"}, {AppFont::pretendard, "Pretendard"}, {AppFont::sunflower, "Sunflower"},
        {AppFont::songMyung, "Song Myung"},     {AppFont::gaegu, "Gaegu"},
    };
    for (const Case &c : cases) {
        const AppFontSpec &spec = c.font.spec();
        SCOPED_TRACE(spec.family.toStdString());
        // Must come before the lookups below, since Qt knows a bundled family only once its files
        // are registered.
        ASSERT_TRUE(appFontLibrary().load(c.font));
        EXPECT_TRUE(QFontDatabase::families().contains(QString::fromLatin1(c.fileFamily)));
        // QFontInfo tells the font Qt matched, where QFont would only repeat the name it was
        // given. A family that failed to resolve would show here as some fallback.
        EXPECT_EQ(QFontInfo(QFont(spec.family)).family(), QString::fromLatin1(c.fileFamily));
        EXPECT_EQ(appFontLibrary().loadFamily(spec.family), QString::fromLatin1(c.fileFamily));
        // Likewise for the weights: each one the spec lists must be matched as itself and not as a
        // neighbour.
        for (const QFont::Weight weight : spec.weights) {
            QFont font(spec.family);
            font.setWeight(weight);
            EXPECT_EQ(QFontInfo(font).weight(), weight);
        }
    }
}

TEST(FontLibrary, TheEmojiFontIsRegisteredOnceAndOnlyWhereTheDesktopHasNoColourOne)
{
    // Noted, not registered: the program's own library decides what Qt gets.
    QStringList registered;
    // Answers as a successful registration would, with the family's name, but leaves Qt's font
    // database alone.
    const auto note = [&registered](const QString &path) {
        registered.append(QFileInfo(path).fileName());
        return QStringList{u"Noto Emoji"_s};
    };
    // The last argument stands for the desktop's lookup. A name from it wins, and the bundled file
    // isn't touched.
    FontLibrary withColour(fontsFolder(), note, [] { return u"Noto Color Emoji"_s; });
    EXPECT_EQ(withColour.emojiFamily(), u"Noto Color Emoji"_s);
    EXPECT_TRUE(registered.isEmpty()) << "the desktop's colour emoji font draws the emoji";

    // An empty name means no colour font, so the bundled one is registered. Asked twice, it must
    // appear in the list once.
    FontLibrary without(fontsFolder(), note, [] { return QString(); });
    EXPECT_EQ(without.emojiFamily(), u"Noto Emoji"_s);
    EXPECT_EQ(without.emojiFamily(), u"Noto Emoji"_s);
    EXPECT_EQ(registered, QStringList{u"NotoEmoji_400Regular.ttf"_s});

    const QTemporaryDir empty;
    // note names a family whatever the path, so the empty result shows that the library itself
    // notices the missing file.
    FontLibrary neither(empty.path(), note, [] { return QString(); });
    EXPECT_TRUE(neither.emojiFamily().isEmpty()) << "no emoji font: emoji are left to Qt's fallback";
}

// The reactions' glyphs and emoji typed into messages, in each of the program's fonts, are drawn
// by some font, never as the empty box of a missing glyph, on a machine with or without an emoji
// font of its own.
TEST(FontLibrary, EveryFontDrawsTheReactionsAndEmoji)
{
    const QString emoji = ReactionKind(ReactionKind::like).glyph() + ReactionKind(ReactionKind::heart).glyph() +
                          u"\U0001F600\U0001F389\U0001F622"_s;
    for (const AppFont font : AppFont::values()) {
        const AppFontSpec &spec = font.spec();
        SCOPED_TRACE(spec.family.toStdString());
        // A size no other test draws at: a font engine made before would keep its fallbacks.
        QTextLayout layout(emoji, AppTextStyle{.family = spec.family, .size = 23}.toFont());
        // A QTextLayout has glyph runs only after its lines are laid out between beginLayout() and
        // endLayout().
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Qt splits the text into runs by the font that draws each part, so fallback fonts are
        // checked as well. Glyph 0 is a font's missing-glyph box.
        for (const QGlyphRun &run : layout.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0U) << "a missing glyph in " << run.rawFont().familyName().toStdString();
        }
    }
}

TEST(AppTextStyle, ToFontLoadsTheFamilyAndScalesTheSize)
{
    const AppTextStyle style{.family = u"Gaegu"_s, .size = 14, .weight = QFont::Bold};
    const QFont plain = style.toFont();
    EXPECT_EQ(QFontInfo(plain).family(), u"Gaegu"_s);
    EXPECT_EQ(plain.pixelSize(), 14);
    EXPECT_EQ(plain.weight(), QFont::Bold);
    // 14 × 1.28 = 17.92, which rounds to 18. The 0.2 below would round to 0, a size QFont doesn't
    // accept.
    EXPECT_EQ(style.toFont(1.28).pixelSize(), 18);
    EXPECT_EQ(AppTextStyle{.size = 0.2}.toFont().pixelSize(), 1) << "never below one pixel";
}

// Texts differing only in a weight the family lacks share the font of the weight drawn, and give
// the pixels that Qt draws when asked for the weight as it is.
TEST(AppTextStyle, AWeightTheFamilyLacksDrawsAsAskedForIt)
{
    // Paints a fixed text mixing Hangul, Latin and figures on a fixed canvas, so two images are
    // equal only if each pixel is.
    const auto drawn = [](const QFont &font) {
        QImage image(360, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, u"벨토에서 7월 Velto 0189"_s);
        return image;
    };
    for (const AppFont font : AppFont::values()) {
        const AppFontSpec &spec = font.spec();
        // The nine weights from 100 to 900, whether the family has them or not.
        for (int wanted = QFont::Thin; wanted <= QFont::Black; wanted += 100) {
            SCOPED_TRACE(spec.family.toStdString() + " " + std::to_string(wanted));
            const AppTextStyle style{.family = spec.family, .size = 17, .weight = QFont::Weight(wanted)};
            // Built without AppTextStyle, so the weight reaches Qt unchanged and Qt's own choice
            // becomes the yardstick.
            QFont asked(appFontLibrary().loadFamily(spec.family));
            asked.setPixelSize(17);
            asked.setWeight(QFont::Weight(wanted));
            EXPECT_EQ(drawn(style.toFont()), drawn(asked));
        }
    }
    // QFont compares what was requested, not what is drawn, so equal fonts mean that toFont()
    // itself replaced the weight: 600 and 900 become 700, and 500 becomes 400.
    const auto batang = [](QFont::Weight weight) {
        return AppTextStyle{.family = u"GowunBatang"_s, .size = 14, .weight = weight}.toFont();
    };
    EXPECT_EQ(batang(QFont::DemiBold), batang(QFont::Bold));
    EXPECT_EQ(batang(QFont::Black), batang(QFont::Bold));
    EXPECT_EQ(batang(QFont::Medium), batang(QFont::Normal));
    // Here the weight must not be swapped for the regular one, or Qt would no longer embolden the
    // strokes.
    const auto songMyung = AppTextStyle{.family = u"SongMyung"_s, .size = 14, .weight = QFont::Bold}.toFont();
    EXPECT_EQ(songMyung.weight(), QFont::Bold) << "a regular file thickened for a bold stays bold";
}

TEST(TabularTextWidth, GivesEveryFigureTheWidestAdvance)
{
    const QFontMetricsF metrics(AppTextStyle{.family = u"GowunBatang"_s, .size = 40}.toFont());
    // The font's own figures are proportional: a "1" is narrower than a "0".
    ASSERT_LT(metrics.horizontalAdvance(u"11:11"_s), metrics.horizontalAdvance(u"00:00"_s));
    // Each figure counts as the widest one and the colon as itself, so both times measure four
    // widest figures plus a colon. A text that changes by the minute keeps its width. Without
    // figures, as below, the plain advance comes back.
    EXPECT_DOUBLE_EQ(tabularTextWidth(metrics, u"11:11"_s), tabularTextWidth(metrics, u"00:00"_s));
    EXPECT_DOUBLE_EQ(tabularTextWidth(metrics, u"오후"_s), metrics.horizontalAdvance(u"오후"_s));
}

} // namespace
} // namespace velto
