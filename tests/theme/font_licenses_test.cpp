/*
 * Checks that the bundled fonts' licences are registered in a fixed order and that their texts are
 * read late. registerFontLicenses() adds entries to a LicenseRegistry, and an entry loads its text
 * from an AssetBundle when text() is called. Most tests point a bundle at a temporary folder and
 * write the files themselves, to control when a text exists; the last two use the program's own
 * bundle and registry.
 */
#include "base/asset_bundle.h"
#include "base/license_registry.h"
#include "support/test_values.h"
#include "theme/font_licenses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// In the order of registration. kAssets below follows the same order, so one index finds a package
// and its file in both.
const char16_t *const kPackages[] = {
    u"글꼴 · 고운바탕 (Gowun Batang)", u"글꼴 · Pretendard",   u"글꼴 · 썬플라워 (Sunflower)",
    u"글꼴 · 송명 (Song Myung)",       u"글꼴 · 개구 (Gaegu)", u"글꼴 · Noto Emoji",
};

const char *const kAssets[] = {
    "assets/fonts/licenses/GowunBatang-OFL.txt", "assets/fonts/licenses/Pretendard-OFL.txt",
    "assets/fonts/licenses/Sunflower-OFL.txt",   "assets/fonts/licenses/SongMyung-OFL.txt",
    "assets/fonts/licenses/Gaegu-OFL.txt",       "assets/fonts/licenses/NotoEmoji-OFL.txt",
};

// Returns void because the ASSERT macros need it. A failure here leaves only this helper, and the
// calling test goes on.
void writeAsset(const QTemporaryDir &root, const char *key, const QString &text)
{
    const QString path = root.filePath(QString::fromLatin1(key));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is closed, and so flushed, when the function returns; a caller can read it straight
    // away.
    file.write(text.toUtf8());
}

TEST(FontLicenses, SixPackagesInOrderReadOnlyWhenAsked)
{
    const QTemporaryDir root;
    AssetBundle bundle(root.path());
    LicenseRegistry registry;
    // The folder is still empty at this point.
    registerFontLicenses(registry, bundle);
    ASSERT_EQ(registry.entries().size(), 6);

    // The texts appear only now; a registration that had read them would have failed.
    for (std::size_t index = 0; index < std::size(kAssets); ++index)
        writeAsset(root, kAssets[index], u"licence %1\n\nsecond paragraph"_s.arg(index));
    // Each text carries its index, so an entry reading a neighbour's file would be caught: entry 2
    // must give "licence 2".
    for (qsizetype index = 0; index < registry.entries().size(); ++index) {
        const LicenseEntry &entry = registry.entries()[index];
        EXPECT_EQ(entry.packages, QStringList{QString::fromUtf16(kPackages[index])});
        EXPECT_EQ(entry.text(), u"licence %1\n\nsecond paragraph"_s.arg(index));
    }
}

TEST(FontLicenses, AMissingTextFailsAtItsEntryOnly)
{
    const QTemporaryDir root;
    AssetBundle bundle(root.path());
    LicenseRegistry registry;
    registerFontLicenses(registry, bundle);
    // Only the first two of the six files exist, so entry 2 is the first to fail, and the entries
    // before it must still work.
    writeAsset(root, kAssets[0], u"OFL"_s);
    writeAsset(root, kAssets[1], u"OFL"_s);

    EXPECT_EQ(registry.entries()[0].text(), u"OFL"_s);
    EXPECT_EQ(registry.entries()[1].text(), u"OFL"_s);
    // The error must carry the asset's key as registered, not the path on disk. An exception of
    // another type isn't caught here and fails the test.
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
    writeAsset(root, kAssets[3], u"first"_s);
    EXPECT_EQ(bundle.loadString(QString::fromLatin1(kAssets[3])), u"first"_s);
    // Replaces the whole file, yet the same bundle must go on giving the text it kept from the
    // first read.
    writeAsset(root, kAssets[3], u"changed on disk"_s);
    EXPECT_EQ(bundle.loadString(QString::fromLatin1(kAssets[3])), u"first"_s);
}

TEST(FontLicenses, TheProgramCarriesTheOpenFontLicenceOfEachFont)
{
    // Each names its font, or its maker where the font's licence names none.
    const char *const fonts[] = {"Gowun Batang", "Pretendard", "Sunflower", "SongMyung", "Gaegu", "Google LLC"};
    LicenseRegistry registry;
    registerFontLicenses(registry, rootAssetBundle());
    ASSERT_EQ(registry.entries().size(), qsizetype(std::size(fonts)));
    for (qsizetype index = 0; index < registry.entries().size(); ++index) {
        const QString text = registry.entries()[index].text();
        EXPECT_TRUE(text.contains(u"SIL Open Font License, Version 1.1"_s)) << fonts[index];
        EXPECT_TRUE(text.contains(QString::fromLatin1(fonts[index]))) << fonts[index];
    }
}

TEST(FontLicenses, StartUpRegistersThemWithTheProgram)
{
    // The program's registry is shared by the whole test process and may already hold entries, so
    // the test counts from here. A call adds six more and replaces none.
    const qsizetype before = licenseRegistry().entries().size();
    registerFontLicenses();
    const QList<LicenseEntry> &entries = licenseRegistry().entries();
    ASSERT_EQ(entries.size(), before + 6);
    for (qsizetype index = before; index < entries.size(); ++index)
        EXPECT_TRUE(entries[index].packages.front().startsWith(u"글꼴 · "_s));
}

} // namespace
} // namespace velto
