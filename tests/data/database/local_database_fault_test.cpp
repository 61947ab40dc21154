/*
 * Drives the local database through a helper program run as a child process, to see what survives
 * a kill and a read-only folder. The crash test collects the ids the helper prints, kills it, then
 * opens the same folder here and looks those ids up. The read-only tests prepare a folder, take
 * away its write permission and check the two result lines the helper prints when run as an
 * ordinary user. Both kinds of test rely on the helper's line format on stdout.
 */
#include "support/built_file.h"
#include "support/list_recorder.h"
#include "support/raw_file.h"
#include "support/wait_for_task.h"

#include "data/database/local_database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <random>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::RawFile;

QString helperProgram()
{
    return test::builtFile(QStringLiteral(VELTO_DB_FAULT_HELPER));
}

// Complete lines only: a line cut off by the kill was never acknowledged.
void takeLines(QByteArray &buffer, QStringList &lines)
{
    // Bytes after the last newline stay in the buffer, so a line split over two reads is completed
    // by a later call. From "b0-0\nb1" it takes b0-0 and leaves b1.
    qsizetype end = 0;
    while ((end = buffer.indexOf('\n')) >= 0) {
        lines.append(QString::fromUtf8(buffer.left(end)));
        buffer.remove(0, end + 1);
    }
}

TEST(LocalDatabaseCrash, EveryAcknowledgedSaveSurvivesAKill)
{
    std::random_device device;
    const unsigned seed = device();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);

    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir folder;
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(helperProgram(), {u"save"_s, folder.path()});
        ASSERT_TRUE(child.waitForStarted());

        // Kill at a random moment: after a random number of acknowledged saves, plus a random pause.
        const qsizetype target = std::uniform_int_distribution<int>(1, 150)(random);
        QStringList acknowledged;
        QByteArray buffer;
        // The state check ends the loop when the helper stops by itself, as it does with exit code
        // 1 after a storage error.
        while (acknowledged.size() < target && child.state() == QProcess::Running) {
            child.waitForReadyRead(5000);
            buffer += child.readAllStandardOutput();
            takeLines(buffer, acknowledged);
        }
        QThread::usleep(std::uniform_int_distribution<int>(0, 20000)(random));
        child.kill(); // SIGKILL
        ASSERT_TRUE(child.waitForFinished());
        // Tells the kill from the helper's own exit, which could mean that a save had failed.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().toStdString();
        // Ids printed between the last read and the kill are still in the pipe, and they count as
        // acknowledged too.
        buffer += child.readAllStandardOutput();
        takeLines(buffer, acknowledged);
        ASSERT_GE(acknowledged.size(), target);

        LocalDatabase local([path = folder.path()] { return path; });
        const auto [integrity, stored] = test::waitForTask(local.run([](Connection &connection) {
            const QStringList checked =
                connection.select(u"PRAGMA integrity_check"_s, [](const Row &row) { return row.text(0); });
            const QStringList ids =
                connection.select(uR"(SELECT "id" FROM "events")"_s, [](const Row &row) { return row.text(0); });
            return std::pair(checked, ids);
        }));
        EXPECT_EQ(integrity, QStringList{u"ok"_s});
        // Checked one way: the kill may fall after a commit but before its ids are printed, so the
        // file may hold more ids than were acknowledged.
        for (const QString &id : acknowledged)
            EXPECT_TRUE(stored.contains(id)) << "lost " << id.toStdString();
    }
}

// How the helper fared with a folder it may not write to, run as an ordinary user. (The owner of
// every file, root, would be let through.)
struct ProbeResult {
    QString read;
    QString write;
};

ProbeResult probeAsOrdinaryUser(const QString &helper, const QString &folder)
{
    QProcess child;
    if (geteuid() == 0) {
        // Runs in the child before the helper is loaded, so the test itself stays root. The groups
        // go first and the user id last, because a process that has given up root may no longer
        // change its groups.
        child.setChildProcessModifier([] {
            const gid_t nobody = 65534;
            if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
                _exit(3);
        });
    }
    child.start(helper, {u"probe"_s, folder});
    EXPECT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Anything but two lines gives empty strings, which then fail the callers' startsWith checks.
    return lines.size() == 2 ? ProbeResult{lines[0], lines[1]} : ProbeResult{};
}

class ReadOnlyFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ordinary user must be able to walk to the folder.
        QFile::setPermissions(m_root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        ASSERT_TRUE(QDir(m_root.path()).mkdir(u"data"_s));
        // A copy the ordinary user can run, wherever the build folder lies.
        ASSERT_TRUE(QFile::copy(helperProgram(), helper()));
        QFile::setPermissions(helper(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::ExeOther);
    }
    // Without write permission on the folder an ordinary user can create no file in it, and that
    // includes the -wal and -shm files SQLite keeps beside a database in WAL mode.
    void lockFolder() const
    {
        for (const QString &name : QDir(folder()).entryList(QDir::Files))
            QFile::setPermissions(QDir(folder()).filePath(name),
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::ExeOther);
    }
    void TearDown() override
    {
        // Deleting the folder's files needs write permission on it, so it is given back before
        // m_root removes the tree.
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Kept apart from the helper's copy, so that the listings in the tests show just what the
    // database put there.
    [[nodiscard]] QString folder() const { return m_root.filePath(u"data"_s); }
    [[nodiscard]] QString helper() const { return m_root.filePath(u"db_fault_helper"_s); }

    QTemporaryDir m_root;
};

TEST_F(ReadOnlyFolderTest, NewFileCannotBeCreated)
{
    lockFolder();
    const ProbeResult result = probeAsOrdinaryUser(helper(), folder());
    // The trailing space makes the match exact: "error 14 " does not match a longer code that
    // begins with 14.
    const QString cantOpen = u"error %1 "_s.arg(SQLITE_CANTOPEN);
    EXPECT_TRUE(result.read.startsWith(u"read "_s + cantOpen)) << result.read.toStdString();
    EXPECT_TRUE(result.write.startsWith(u"write "_s + cantOpen)) << result.write.toStdString();
    EXPECT_TRUE(QDir(folder()).isEmpty());
}

TEST_F(ReadOnlyFolderTest, StoredFileStaysAsItWas)
{
    {
        LocalDatabase local([this] { return folder(); });
        test::waitForTask(local.run([](Connection &connection) {
            connection.execute(uR"(INSERT INTO "events" ("id", "title", "start_at", "end_at") )"
                               uR"(VALUES ('kept', 't', 0, 0))"_s);
        }));
    }
    const QString path = QDir(folder()).filePath(LocalDatabase::fileName);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    lockFolder();

    const ProbeResult result = probeAsOrdinaryUser(helper(), folder());
    EXPECT_TRUE(result.write.startsWith(u"write error "_s)) << result.write.toStdString();
    // The write has to fail, but the outcome of the read is left open: "read ok 1" and a read
    // error both pass.
    EXPECT_TRUE(result.read.startsWith(u"read "_s)) << result.read.toStdString();

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{LocalDatabase::fileName});
    RawFile raw(path);
    EXPECT_EQ(raw.rows(uR"(SELECT "id" FROM "events")"_s), QStringList{u"kept"_s});
}

} // namespace
} // namespace velto
