#include "first_frame_launch.h"
#include "host_program.h"
#include "support/scoped_umask.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

using velto::bench::firstStartEnvironment;
using velto::bench::readFirstFrame;

constexpr int kFrameLimitMs = 30000;
constexpr char kPlantedMark[] = "planted-app-loaded";

// Runs the real host as a first start in a home of the test's own, offscreen.
class HostProgramTest : public testing::Test
{
protected:
    std::unique_ptr<QProcess> start(const QString &program, const QStringList &arguments = {},
                                    const QString &workingFolder = {}, const QString &backendUrl = {})
    {
        auto host = std::make_unique<QProcess>();
        QProcessEnvironment environment = firstStartEnvironment(m_home.path());
        if (!backendUrl.isEmpty()) {
            environment.insert(u"VELTO_SUPABASE_URL"_s, backendUrl);
            environment.insert(u"VELTO_SUPABASE_KEY"_s, u"sb_publishable_test"_s);
        }
        host->setProcessEnvironment(environment);
        if (!workingFolder.isEmpty())
            host->setWorkingDirectory(workingFolder);
        host->start(program, arguments);
        EXPECT_TRUE(host->waitForStarted(5000));
        return host;
    }

    static bool drawsFirstFrame(QProcess &host)
    {
        return readFirstFrame(host, QDeadlineTimer(kFrameLimitMs)).has_value();
    }

    // Asks the host to end as the desktop does at log-out; gives its exit code, -1 when it crashed or hung.
    static int closeAndWait(QProcess &host)
    {
        host.terminate();
        if (!host.waitForFinished(10000)) {
            host.kill();
            host.waitForFinished();
            return -1;
        }
        return host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    }

    // The files mapped into the running host, one per line.
    static QByteArray mappedFiles(const QProcess &host)
    {
        QFile maps(u"/proc/%1/maps"_s.arg(host.processId()));
        return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    }

    static int exitCodeOf(QProcess &host)
    {
        if (!host.waitForFinished(10000))
            return -1;
        return host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    }

    // The host and its library's place taken by `library` (none: no library) in a folder of its own.
    QString hostCopyWith(const QString &library)
    {
        const QString copy = m_folder.filePath(u"velto"_s);
        EXPECT_TRUE(QFile::copy(hostProgram(), copy));
        if (!library.isEmpty()) {
            EXPECT_TRUE(QFile::copy(library, m_folder.filePath(u"app.so"_s)));
        }
        return copy;
    }

    QTemporaryDir m_home;
    QTemporaryDir m_folder;
};

TEST_F(HostProgramTest, ShowsItsFirstFrameAndEndsWithZeroWhenClosed)
{
    const auto host = start(hostProgram());
    ASSERT_TRUE(drawsFirstFrame(*host)) << host->readAllStandardError().toStdString();
    EXPECT_EQ(closeAndWait(*host), 0);
}

// Start-up reads three settings and opens nothing else: the store waits for the first screen that
// needs data. With a backend and nobody signed in, the first screen is the welcome page, which
// needs none.
TEST_F(HostProgramTest, StartsWithoutOpeningTheDatabase)
{
    const auto host = start(hostProgram(), {}, {}, u"http://127.0.0.1:9"_s);
    ASSERT_TRUE(drawsFirstFrame(*host));
    EXPECT_EQ(closeAndWait(*host), 0);
    // The application's folder lies under the hidden ".local".
    QDirIterator files(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        EXPECT_FALSE(files.next().contains(u".sqlite"_s)) << files.filePath().toStdString();
}

// Qt's network libraries and their Kerberos chain cost a start without a backend milliseconds for
// nothing; the backend client loads them when it comes up.
TEST_F(HostProgramTest, LoadsTheNetworkLibrariesOnlyWithABackend)
{
    const QByteArray network[] = {"libQt6Network.so", "libgssapi_krb5.so", "libQt6WebSockets.so",
                                  "libvelto_network.so"};
    const auto localOnly = start(hostProgram());
    ASSERT_TRUE(drawsFirstFrame(*localOnly)) << localOnly->readAllStandardError().toStdString();
    const QByteArray localFiles = mappedFiles(*localOnly);
    EXPECT_TRUE(localFiles.contains("libQt6Widgets.so")) << "the map was read";
    for (const QByteArray &library : network)
        EXPECT_FALSE(localFiles.contains(library)) << library.constData();
    EXPECT_EQ(closeAndWait(*localOnly), 0);

    // Nothing listens there, and nothing needs to: the client comes up without asking the server.
    // The loader maps a module before the libraries it needs, so the whole set is waited for.
    const auto withBackend = start(hostProgram(), {}, {}, u"http://127.0.0.1:9"_s);
    const auto missing = [&withBackend, &network] {
        const QByteArray files = mappedFiles(*withBackend);
        QByteArrayList absent;
        for (const QByteArray &library : network) {
            if (!files.contains(library))
                absent.append(library);
        }
        return absent;
    };
    const QDeadlineTimer deadline(kFrameLimitMs);
    while (!missing().isEmpty() && !deadline.hasExpired() && withBackend->state() == QProcess::Running)
        withBackend->waitForFinished(50);
    EXPECT_EQ(missing(), QByteArrayList()) << withBackend->readAllStandardError().toStdString();
    // It may be too early in its start for a polite close.
    withBackend->kill();
    withBackend->waitForFinished();
}

// The window icon names its sizes, so no image is read and no image format plugin (with TIFF,
// WebP and the rest behind them) is loaded for the first frame.
TEST_F(HostProgramTest, DrawsItsFirstFrameWithoutLoadingImagePlugins)
{
    const auto host = start(hostProgram());
    ASSERT_TRUE(drawsFirstFrame(*host)) << host->readAllStandardError().toStdString();
    const QByteArray files = mappedFiles(*host);
    EXPECT_TRUE(files.contains("libQt6Gui.so")) << "the map was read";
    EXPECT_FALSE(files.contains("/imageformats/"));
    EXPECT_EQ(closeAndWait(*host), 0);
}

// The picture codecs (libheif with its HEVC and AV1 codecs, OpenEXR, libexif) wait for the first
// picture read, and the network library with the keychain for a backend: the first frame of a
// local start needs none of them.
TEST_F(HostProgramTest, DrawsItsFirstFrameWithoutLoadingThePictureCodecsOrTheKeychain)
{
    const auto host = start(hostProgram());
    ASSERT_TRUE(drawsFirstFrame(*host)) << host->readAllStandardError().toStdString();
    const QByteArray files = mappedFiles(*host);
    EXPECT_TRUE(files.contains("libQt6Gui.so")) << "the map was read";
    for (const char *library :
         {"libvelto_codecs.so", "libheif.so", "libOpenEXR", "libexif.so", "libvelto_network.so", "libqt6keychain.so"})
        EXPECT_FALSE(files.contains(library)) << library;
    EXPECT_EQ(closeAndWait(*host), 0);
}

// A library planted in the working folder, where a relative "data/app.so" would be looked up, is
// never loaded: the host takes the one beside itself.
TEST_F(HostProgramTest, LoadsItsOwnLibraryWhateverTheWorkingFolderHolds)
{
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(u"data"_s));
    for (const char *planted : {"data/app.so", "app.so"})
        ASSERT_TRUE(QFile::copy(plantedApp(), m_folder.filePath(QString::fromLatin1(planted))));
    const auto host = start(hostProgram(), {}, m_folder.path());
    ASSERT_TRUE(drawsFirstFrame(*host)) << host->readAllStandardError().toStdString();
    EXPECT_EQ(closeAndWait(*host), 0);
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath(QString::fromLatin1(kPlantedMark))));
}

TEST_F(HostProgramTest, EndsWithOneWhenItsLibraryIsMissing)
{
    // The working folder has the real library; the copy must not take it from there.
    const auto host = start(hostCopyWith({}), {}, QFileInfo(hostProgram()).absolutePath());
    EXPECT_EQ(exitCodeOf(*host), 1);
}

TEST_F(HostProgramTest, EndsWithOneWhenTheApplicationCannotStart)
{
    const auto host = start(hostCopyWith(plantedApp()), {}, m_folder.path());
    EXPECT_EQ(exitCodeOf(*host), 1);
    // It was the library beside the program that refused.
    EXPECT_TRUE(QFileInfo::exists(m_folder.filePath(QString::fromLatin1(kPlantedMark))));
}

TEST_F(HostProgramTest, ASecondStartHandsItsLinkToTheFirstAndEnds)
{
    const auto first = start(hostProgram());
    ASSERT_TRUE(drawsFirstFrame(*first));
    const auto second = start(hostProgram(), {u"velto://open/day/2025-03-07"_s});
    EXPECT_EQ(exitCodeOf(*second), 0) << second->readAllStandardError().toStdString();
    EXPECT_FALSE(second->readAllStandardOutput().contains("first-frame"));
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(closeAndWait(*first), 0);
}

TEST_F(HostProgramTest, AStartWithALinkOpensItsOwnWindowWhenNoneRuns)
{
    const auto host = start(hostProgram(), {u"velto://open"_s});
    ASSERT_TRUE(drawsFirstFrame(*host)) << host->readAllStandardError().toStdString();
    EXPECT_EQ(closeAndWait(*host), 0);
}

// What a first start keeps is its user's alone under any umask: every folder of the data area,
// the data folder above the first of them as much as the rest, and every file in them.
class FirstStartUnderUmask : public HostProgramTest, public testing::WithParamInterface<mode_t>
{
};

TEST_P(FirstStartUnderUmask, MakesEveryFolderAndFileOfItsDataItsOwnersAlone)
{
    std::unique_ptr<QProcess> host;
    {
        const velto::test::ScopedUmask umask(GetParam());
        host = start(hostProgram());
    }
    ASSERT_TRUE(drawsFirstFrame(*host)) << host->readAllStandardError().toStdString();
    // The calendar opens the store and the photo folder around its first frame.
    const QDir data(m_home.filePath(u".local/share/velto"_s));
    const auto made = [&data] {
        return QFileInfo(data.filePath(u"photos"_s)).isDir() && QFileInfo::exists(data.filePath(u"velto.sqlite"_s));
    };
    const QDeadlineTimer deadline(kFrameLimitMs);
    while (!made() && !deadline.hasExpired() && host->state() == QProcess::Running)
        host->waitForFinished(50);
    ASSERT_TRUE(made()) << host->readAllStandardError().toStdString();
    EXPECT_EQ(closeAndWait(*host), 0);

    // Made by the program too: the home is new, so XDG_DATA_HOME is.
    const QString local = m_home.filePath(u".local"_s);
    QStringList entries{local};
    QDirIterator found(local, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        entries.append(found.next());
    for (const QString &entry : std::as_const(entries))
        EXPECT_EQ(velto::test::fileMode(entry), QFileInfo(entry).isDir() ? "0700" : "0600") << entry.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Umasks, FirstStartUnderUmask, testing::Values(mode_t{0022}, mode_t{0000}),
                         [](const testing::TestParamInfo<mode_t> &umask) {
                             return "Umask" +
                                    QStringLiteral("%1").arg(umask.param, 4, 8, QLatin1Char('0')).toStdString();
                         });

} // namespace
