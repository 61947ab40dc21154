#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The host must find the application library next to itself and keep its window open.
TEST(HostProgram, StartsAndKeepsRunningUntilClosed)
{
    QProcess host;
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(QStringLiteral(VELTO_HOST_PATH), {});
    ASSERT_TRUE(host.waitForStarted(5000));
    EXPECT_FALSE(host.waitForFinished(1500)) << host.readAll().toStdString();
    host.terminate();
    EXPECT_TRUE(host.waitForFinished(5000));
}

// Start-up reads three settings and opens nothing else: the database waits for the first screen
// that needs data.
TEST(HostProgram, StartsWithoutOpeningTheDatabase)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    host.setProcessEnvironment(environment);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(QStringLiteral(VELTO_HOST_PATH), {});
    ASSERT_TRUE(host.waitForStarted(5000));
    EXPECT_FALSE(host.waitForFinished(1500)) << host.readAll().toStdString();
    host.terminate();
    EXPECT_TRUE(host.waitForFinished(5000));
    QDirIterator files(data.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        EXPECT_FALSE(files.next().endsWith(QStringLiteral(".sqlite"))) << files.filePath().toStdString();
}

// A copy of the host without the library beside it fails instead of loading one from elsewhere.
TEST(HostProgram, RefusesToRunWithoutItsLibrary)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("velto"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELTO_HOST_PATH), copy));
    QProcess host;
    host.setWorkingDirectory(QFileInfo(QStringLiteral(VELTO_HOST_PATH)).absolutePath());
    host.start(copy, {});
    ASSERT_TRUE(host.waitForStarted(5000));
    ASSERT_TRUE(host.waitForFinished(5000));
    EXPECT_NE(host.exitCode(), 0);
}

} // namespace
