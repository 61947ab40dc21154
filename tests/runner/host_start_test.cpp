#include <QFileInfo>
#include <QFile>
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
