/*
 * Runs cmake --install once into a temporary prefix and checks the result: the folder layout, the
 * licence list, the desktop entry, the icons and a real start. The fixture keeps the prefix and
 * the install's log and outcome in static members, so every test reads the same tree and should
 * leave it as it is. The licence test builds maps keyed by licence text, one side from the
 * installed files and the system's packages, the other from the program's register functions, and
 * compares them in both directions.
 */
#include "base/asset_bundle.h"
#include "base/library_licenses.h"
#include "base/license_registry.h"
#include "first_frame_launch.h"
#include "linked_libraries.h"
#include "support/built_file.h"
#include "theme/font_licenses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using velto::AssetBundle;
using velto::LicenseEntry;
using velto::LicenseRegistry;
using velto::registerFontLicenses;
using velto::registerLibraryLicenses;

// cmake --install into a prefix of the test's own: the program runs from there and a desktop finds
// its entry and icons.
class InstalledProgram : public testing::Test
{
protected:
    // Runs once before the first test of the suite. The outcome is only stored here; SetUp asserts
    // on it, so each test reports a failed install for itself.
    static void SetUpTestSuite()
    {
        s_prefix = std::make_unique<QTemporaryDir>();
        QProcess install;
        // With the channels merged, readAll() below also takes what cmake wrote to its error
        // output, which is what a failed SetUp then prints.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(VELTO_CMAKE),
                      {u"--install"_s, velto::test::buildFolder(), u"--prefix"_s, s_prefix->path()});
        install.waitForFinished(120000);
        s_installLog = install.readAll();
        s_installed = install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
    }
    // Destroying the QTemporaryDir deletes the installed tree, here at the end of the suite and
    // not as late as static destruction.
    static void TearDownTestSuite() { s_prefix.reset(); }

    // A fatal failure in SetUp makes gtest skip the test body, so a broken install shows its log
    // and not a row of missing files.
    void SetUp() override { ASSERT_TRUE(s_installed) << s_installLog.toStdString(); }

    static QString installed(const QString &path) { return s_prefix->filePath(path); }

    // Static because gtest makes a new fixture object for each test, while the install has to
    // outlive them all.
    static inline std::unique_ptr<QTemporaryDir> s_prefix;
    static inline QByteArray s_installLog;
    static inline bool s_installed = false;
};

TEST_F(InstalledProgram, LaysOutTheProgramItsLibraryAndAssetsInOneFolder)
{
    // The command is a link into lib/velto. Both sides are resolved to canonical paths, so the
    // comparison also holds when the temporary folder itself is reached through a link.
    const QFileInfo command(installed(u"bin/velto"_s));
    EXPECT_TRUE(command.isSymLink());
    EXPECT_EQ(command.canonicalFilePath(), QFileInfo(installed(u"lib/velto/velto"_s)).canonicalFilePath());
    for (const QString &file :
         {u"lib/velto/app.so"_s, u"lib/velto/libvelto_engine.so"_s, u"lib/velto/libvelto_codecs.so"_s})
        EXPECT_TRUE(QFileInfo(installed(file)).isFile()) << file.toStdString();
    EXPECT_TRUE(QFileInfo(installed(u"lib/velto/assets/fonts"_s)).isDir());
}

// What the licences page says each licence covers, by its text.
using LicensesByText = QHash<QString, QString>;

// Gives an empty string both for a file that cannot be opened and for an empty one; the callers
// assert that the text is not empty.
[[nodiscard]] QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every text of one side must be on the other: nothing shipped goes unlisted, nothing listed is gone.
void expectSameTexts(const LicensesByText &shipped, const LicensesByText &listed)
{
    // The key is the whole licence text and the value only a label for the message. Packages that
    // share a text word for word fall into one entry, which carries the label inserted last.
    for (auto it = shipped.begin(); it != shipped.end(); ++it)
        EXPECT_TRUE(listed.contains(it.key())) << it.value().toStdString() << ": its licence is not listed";
    for (auto it = listed.begin(); it != listed.end(); ++it)
        EXPECT_TRUE(shipped.contains(it.key())) << it.value().toStdString() << ": listed, but not shipped";
}

// Takes the register function as a pointer, so libraries and fonts go through the same steps. If
// text() throws, the entry is still inserted under an empty text; the shipped side has none, so
// expectSameTexts reports that entry as well.
[[nodiscard]] LicensesByText listedTexts(void (*registerLicenses)(LicenseRegistry &, AssetBundle &),
                                         AssetBundle &bundle)
{
    LicenseRegistry registry;
    registerLicenses(registry, bundle);
    LicensesByText texts;
    for (const LicenseEntry &entry : registry.entries()) {
        QString text;
        EXPECT_NO_THROW(text = entry.text()) << entry.packages.join(u", "_s).toStdString();
        texts.insert(text, entry.packages.join(u", "_s));
    }
    return texts;
}

// The licences page lists the copyright of each package whose library a file of the program links
// itself (the C and C++ runtime of the system aside), and of each font family it ships, and nothing
// else. A library that comes with a new dependency fails here until it is listed.
TEST_F(InstalledProgram, ListsTheLicenceOfEveryLibraryItLinksAndEveryFontItShips)
{
    const QString folder = installed(u"lib/velto"_s);
    AssetBundle bundle(folder);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    // Guards against a wrong or empty folder, where the loops below would find nothing to check.
    ASSERT_TRUE(files.contains(u"velto"_s));
    const QStringList runtime{u"libc6"_s, u"libstdc++6"_s, u"libgcc-s1"_s};
    LicensesByText linked;
    for (const QString &file : files) {
        for (const velto::test::LinkedLibrary &library : velto::test::linkedLibraries(QDir(folder).filePath(file))) {
            // A library lying in the same folder is the program's own and needs no package; what
            // it links is checked when the outer loop reaches its file.
            if (files.contains(library.name))
                continue;
            ASSERT_FALSE(library.package.isEmpty())
                << file.toStdString() << " links " << library.name.toStdString() << ", which no package installed";
            if (runtime.contains(library.package))
                continue;
            const QString text = readText(u"/usr/share/doc/%1/copyright"_s.arg(library.package));
            ASSERT_FALSE(text.isEmpty()) << library.package.toStdString() << " has no copyright file";
            // Several files may link the same package. The text stays one entry, and the label
            // names the file that came last.
            linked.insert(text, u"%1 (%2, linked by %3)"_s.arg(library.name, library.package, file));
        }
    }
    expectSameTexts(linked, listedTexts(&registerLibraryLicenses, bundle));

    const QDir fonts(QDir(folder).filePath(u"assets/fonts"_s));
    LicensesByText shippedFonts;
    // Each folder here is a font family, except the one holding the licences. The family
    // NotoEmoji, for example, needs licenses/NotoEmoji-OFL.txt.
    for (const QString &family : fonts.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (family == u"licenses"_s)
            continue;
        const QString text = readText(fonts.filePath(u"licenses/%1-OFL.txt"_s.arg(family)));
        ASSERT_FALSE(text.isEmpty()) << family.toStdString() << " ships without its licence";
        shippedFonts.insert(text, family);
    }
    expectSameTexts(shippedFonts, listedTexts(&registerFontLicenses, bundle));
}

TEST_F(InstalledProgram, HasADesktopEntryForTheProgramAndItsLinks)
{
    QFile entry(installed(u"share/applications/velto.desktop"_s));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    // Lines are compared whole, so a key with anything added to its value does not pass. The group
    // header has to be the very first line.
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    EXPECT_EQ(lines.first(), u"[Desktop Entry]"_s);
    // Exec has to name the command by its full path in this prefix. arg() fills %1 alone and
    // leaves %u, the field where a desktop puts the link being opened.
    for (const QString &line :
         {u"Type=Application"_s, u"Name=벨토"_s, u"Icon=velto"_s, u"MimeType=x-scheme-handler/velto;"_s,
          u"Exec=%1 %u"_s.arg(QDir::cleanPath(installed(u"bin/velto"_s)))})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
}

TEST_F(InstalledProgram, HasTheIconAtEverySizeOfTheIconTheme)
{
    // The one argument fills both places of %1, so 48 gives 48x48. A missing or unreadable file
    // gives a null image of size 0x0 and fails the size check.
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(installed(u"share/icons/hicolor/%1x%1/apps/velto.png"_s.arg(size)));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.hasAlphaChannel());
    }
}

TEST_F(InstalledProgram, RunsFromItsCommand)
{
    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(velto::bench::firstStartEnvironment(home.path()));
    // Started through the link in bin, so the first frame also shows that the program finds its
    // library and assets from there.
    program.start(installed(u"bin/velto"_s), {});
    ASSERT_TRUE(program.waitForStarted(5000));
    EXPECT_TRUE(velto::bench::readFirstFrame(program, QDeadlineTimer(30000)).has_value())
        << program.readAllStandardError().toStdString();
    // On Unix terminate() sends SIGTERM, so the exit code 0 below means the program took the
    // request and ended by itself.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
