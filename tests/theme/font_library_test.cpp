#include "base/asset_bundle.h"
#include "support/test_values.h"
#include "theme/app_text_style.h"
#include "theme/font_library.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velto {
namespace {

[[nodiscard]] QString fontsFolder()
{
    return rootAssetBundle().path(QStringLiteral("assets/fonts"));
}

// Registers for real and notes the file names, in order.
struct RecordingRegister {
    QStringList *files;
    QStringList operator()(const QString &path) const
    {
        files->append(QFileInfo(path).fileName());
        return FontLibrary::addApplicationFont(path);
    }
};

TEST(FontLibrary, RegistersNothingUntilAskedThenOnlyThatFamily)
{
    QStringList registered;
    FontLibrary library(fontsFolder(), RecordingRegister{&registered});
    EXPECT_TRUE(registered.isEmpty());

    EXPECT_TRUE(library.load(AppFont::sunflower));
    EXPECT_EQ(registered,
              QStringList({QStringLiteral("Sunflower_300Light.ttf"), QStringLiteral("Sunflower_500Medium.ttf"),
                           QStringLiteral("Sunflower_700Bold.ttf")}));

    EXPECT_TRUE(library.load(AppFont::sunflower));
    library.loadFamily(QStringLiteral("Sunflower"));
    EXPECT_EQ(registered.size(), 3) << "a family is registered once";

    library.loadFamily(QStringLiteral("SongMyung"));
    EXPECT_EQ(registered.last(), QStringLiteral("SongMyung_400Regular.ttf"));
    library.loadFamily(QStringLiteral("Song Myung"));
    library.loadFamily(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(registered.size(), 4) << "families of none of the five are left alone";
}

TEST(FontLibrary, AFamilyWithoutFilesDoesNotLoad)
{
    const QTemporaryDir empty;
    QStringList registered;
    FontLibrary library(empty.path(), RecordingRegister{&registered});
    EXPECT_FALSE(library.load(AppFont::gaegu));
    EXPECT_TRUE(registered.isEmpty());
}

TEST(FontLibrary, EachFontResolvesItsFamilyToTheFilesOwnFamily)
{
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
        ASSERT_TRUE(appFontLibrary().load(c.font));
        EXPECT_TRUE(QFontDatabase::families().contains(QString::fromLatin1(c.fileFamily)));
        EXPECT_EQ(QFontInfo(QFont(spec.family)).family(), QString::fromLatin1(c.fileFamily));
        for (const QFont::Weight weight : spec.weights) {
            QFont font(spec.family);
            font.setWeight(weight);
            EXPECT_EQ(QFontInfo(font).weight(), weight);
        }
    }
}

TEST(AppTextStyle, ToFontLoadsTheFamilyAndScalesTheSize)
{
    const AppTextStyle style{.family = QStringLiteral("Gaegu"), .size = 14, .weight = QFont::Bold};
    const QFont plain = style.toFont();
    EXPECT_EQ(QFontInfo(plain).family(), QStringLiteral("Gaegu"));
    EXPECT_EQ(plain.pixelSize(), 14);
    EXPECT_EQ(plain.weight(), QFont::Bold);
    EXPECT_EQ(style.toFont(1.28).pixelSize(), 18);
    EXPECT_EQ(AppTextStyle{.size = 0.2}.toFont().pixelSize(), 1) << "never below one pixel";
}

TEST(TabularTextWidth, GivesEveryFigureTheWidestAdvance)
{
    const QFontMetricsF metrics(AppTextStyle{.family = QStringLiteral("GowunBatang"), .size = 40}.toFont());
    // The font's own figures are proportional: a "1" is narrower than a "0".
    ASSERT_LT(metrics.horizontalAdvance(QStringLiteral("11:11")), metrics.horizontalAdvance(QStringLiteral("00:00")));
    EXPECT_DOUBLE_EQ(tabularTextWidth(metrics, QStringLiteral("11:11")),
                     tabularTextWidth(metrics, QStringLiteral("00:00")));
    EXPECT_DOUBLE_EQ(tabularTextWidth(metrics, QStringLiteral("오후")),
                     metrics.horizontalAdvance(QStringLiteral("오후")));
}

} // namespace
} // namespace velto
