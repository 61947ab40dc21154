#include "base/asset_bundle.h"
#include "base/license_registry.h"
#include "support/test_values.h"
#include "theme/font_licenses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velto {
namespace {

const char16_t *const kPackages[] = {
    u"글꼴 · 고운바탕 (Gowun Batang)", u"글꼴 · Pretendard",   u"글꼴 · 썬플라워 (Sunflower)",
    u"글꼴 · 송명 (Song Myung)",       u"글꼴 · 개구 (Gaegu)",
};

const char *const kAssets[] = {
    "assets/fonts/licenses/GowunBatang-OFL.txt", "assets/fonts/licenses/Pretendard-OFL.txt",
    "assets/fonts/licenses/Sunflower-OFL.txt",   "assets/fonts/licenses/SongMyung-OFL.txt",
    "assets/fonts/licenses/Gaegu-OFL.txt",
};

void writeAsset(const QTemporaryDir &root, const char *key, const QString &text)
{
    const QString path = root.filePath(QString::fromLatin1(key));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

TEST(FontLicenses, FivePackagesInOrderReadOnlyWhenAsked)
{
    const QTemporaryDir root;
    AssetBundle bundle(root.path());
    LicenseRegistry registry;
    registerFontLicenses(registry, bundle);
    ASSERT_EQ(registry.entries().size(), 5);

    // The texts appear only now; a registration that had read them would have failed.
    for (std::size_t index = 0; index < std::size(kAssets); ++index)
        writeAsset(root, kAssets[index], QStringLiteral("licence %1\n\nsecond paragraph").arg(index));
    for (qsizetype index = 0; index < registry.entries().size(); ++index) {
        const LicenseEntry &entry = registry.entries()[index];
        EXPECT_EQ(entry.packages, QStringList{QString::fromUtf16(kPackages[index])});
        EXPECT_EQ(entry.text(), QStringLiteral("licence %1\n\nsecond paragraph").arg(index));
    }
}

TEST(FontLicenses, AMissingTextFailsAtItsEntryOnly)
{
    const QTemporaryDir root;
    AssetBundle bundle(root.path());
    LicenseRegistry registry;
    registerFontLicenses(registry, bundle);
    writeAsset(root, kAssets[0], QStringLiteral("OFL"));
    writeAsset(root, kAssets[1], QStringLiteral("OFL"));

    EXPECT_EQ(registry.entries()[0].text(), QStringLiteral("OFL"));
    EXPECT_EQ(registry.entries()[1].text(), QStringLiteral("OFL"));
    try {
        (void)registry.entries()[2].text();
        FAIL() << "a missing licence text must fail";
    } catch (const AssetLoadError &error) {
        EXPECT_EQ(error.key(), QString::fromLatin1(kAssets[2]));
    }
}

TEST(AssetBundle, KeepsATextOnceRead)
{
    const QTemporaryDir root;
    AssetBundle bundle(root.path());
    writeAsset(root, kAssets[3], QStringLiteral("first"));
    EXPECT_EQ(bundle.loadString(QString::fromLatin1(kAssets[3])), QStringLiteral("first"));
    writeAsset(root, kAssets[3], QStringLiteral("changed on disk"));
    EXPECT_EQ(bundle.loadString(QString::fromLatin1(kAssets[3])), QStringLiteral("first"));
}

TEST(FontLicenses, TheProgramCarriesTheOpenFontLicenceOfEachFont)
{
    const char *const fonts[] = {"Gowun Batang", "Pretendard", "Sunflower", "SongMyung", "Gaegu"};
    LicenseRegistry registry;
    registerFontLicenses(registry, rootAssetBundle());
    ASSERT_EQ(registry.entries().size(), qsizetype(std::size(fonts)));
    for (qsizetype index = 0; index < registry.entries().size(); ++index) {
        const QString text = registry.entries()[index].text();
        EXPECT_TRUE(text.contains(QStringLiteral("SIL Open Font License, Version 1.1"))) << fonts[index];
        EXPECT_TRUE(text.contains(QString::fromLatin1(fonts[index]))) << fonts[index];
    }
}

TEST(FontLicenses, StartUpRegistersThemWithTheProgram)
{
    const qsizetype before = licenseRegistry().entries().size();
    registerFontLicenses();
    const QList<LicenseEntry> &entries = licenseRegistry().entries();
    ASSERT_EQ(entries.size(), before + 5);
    for (qsizetype index = before; index < entries.size(); ++index)
        EXPECT_TRUE(entries[index].packages.front().startsWith(QStringLiteral("글꼴 · ")));
}

} // namespace
} // namespace velto
