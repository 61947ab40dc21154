#include "base/asset_bundle.h"
#include "support/test_values.h"
#include "theme/app_text_style.h"
#include "theme/font_library.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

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
              QStringList({u"Sunflower_300Light.ttf"_s, u"Sunflower_500Medium.ttf"_s, u"Sunflower_700Bold.ttf"_s}));

    EXPECT_TRUE(library.load(AppFont::sunflower));
    library.loadFamily(u"Sunflower"_s);
    EXPECT_EQ(registered.size(), 3) << "a family is registered once";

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
        EXPECT_EQ(appFontLibrary().loadFamily(spec.family), QString::fromLatin1(c.fileFamily));
        for (const QFont::Weight weight : spec.weights) {
            QFont font(spec.family);
            font.setWeight(weight);
            EXPECT_EQ(QFontInfo(font).weight(), weight);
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
    EXPECT_EQ(style.toFont(1.28).pixelSize(), 18);
    EXPECT_EQ(AppTextStyle{.size = 0.2}.toFont().pixelSize(), 1) << "never below one pixel";
}

TEST(TabularTextWidth, GivesEveryFigureTheWidestAdvance)
{
    const QFontMetricsF metrics(AppTextStyle{.family = u"GowunBatang"_s, .size = 40}.toFont());
    // The font's own figures are proportional: a "1" is narrower than a "0".
    ASSERT_LT(metrics.horizontalAdvance(u"11:11"_s), metrics.horizontalAdvance(u"00:00"_s));
    EXPECT_DOUBLE_EQ(tabularTextWidth(metrics, u"11:11"_s), tabularTextWidth(metrics, u"00:00"_s));
    EXPECT_DOUBLE_EQ(tabularTextWidth(metrics, u"오후"_s), metrics.horizontalAdvance(u"오후"_s));
}

} // namespace
} // namespace velto
