#include "data/database/local_database.h"
#include "first_frame_launch.h"
#include "host_program.h"
#include "support/wait_for_task.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Reads the program's output until a line that is `wanted`; false when it ends or stays silent.
[[nodiscard]] bool saysLine(QProcess &program, const QByteArray &wanted, QDeadlineTimer deadline)
{
    while (program.canReadLine() || program.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        while (program.canReadLine()) {
            if (program.readLine().trimmed() == wanted)
                return true;
        }
    }
    return false;
}

// The store the program keeps in `home`, or none.
[[nodiscard]] QString storeIn(const QString &home)
{
    // It lies under the hidden ".local".
    QDirIterator files(home, {LocalDatabase::fileName}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

[[nodiscard]] QStringList storedMemos(const QString &store)
{
    LocalDatabase local([folder = QFileInfo(store).absolutePath()] { return folder; });
    const QStringList memos = test::waitForTask(local.run([](Connection &connection) {
        return connection.select(u"SELECT \"text\" FROM \"day_notes\""_s, [](const Row &row) { return row.text(0); });
    }));
    test::waitForTask(local.close());
    return memos;
}

// Holds the store's write lock while it lives, as another writer or a slow disk would keep a write
// waiting.
class HeldWriteLock
{
public:
    explicit HeldWriteLock(const QString &store)
    {
        if (sqlite3_open_v2(store.toUtf8().constData(), &m_connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return;
        sqlite3_busy_timeout(m_connection, 5000);
        m_held = sqlite3_exec(m_connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~HeldWriteLock()
    {
        sqlite3_exec(m_connection, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_connection);
    }
    HeldWriteLock(const HeldWriteLock &) = delete;
    HeldWriteLock &operator=(const HeldWriteLock &) = delete;

    [[nodiscard]] bool isHeld() const { return m_held; }

private:
    sqlite3 *m_connection = nullptr;
    bool m_held = false;
};

// A memo typed just before the window closes is on disk once the program has ended: the pad
// saves it as it goes, and the program waits for that save before it ends. The real host and
// library run; a stand-in beside the host's copy types as a person would.
TEST(ProgramEnd, AMemoTypedJustBeforeTheWindowClosesIsOnDiskOnceTheProgramHasEnded)
{
    const QString memo = u"창을 닫기 직전에 쓴 메모"_s;
    QTemporaryDir home;
    QTemporaryDir folder;
    ASSERT_TRUE(home.isValid() && folder.isValid());
    const QString host = folder.filePath(u"velto"_s);
    ASSERT_TRUE(QFile::copy(hostProgram(), host));
    ASSERT_TRUE(QFile::copy(memoTypist(), folder.filePath(u"app.so"_s)));
    ASSERT_TRUE(QFile::link(test::builtFile(u"assets"_s), folder.filePath(u"assets"_s)));

    QProcess program;
    QProcessEnvironment environment = bench::firstStartEnvironment(home.path());
    environment.insert(u"VELTO_DRIVEN_APP"_s, appLibrary());
    environment.insert(u"VELTO_DRIVEN_MEMO"_s, memo);
    program.setProcessEnvironment(environment);
    program.start(host, {});
    ASSERT_TRUE(program.waitForStarted(5000));
    ASSERT_TRUE(bench::readFirstFrame(program, QDeadlineTimer(30000))) << program.readAllStandardError().toStdString();
    ASSERT_TRUE(saysLine(program, "memo-typed", QDeadlineTimer(30000))) << program.readAllStandardError().toStdString();

    const QString store = storeIn(home.path());
    ASSERT_FALSE(store.isEmpty()) << "the calendar has read its data";
    {
        // The pad's last save is still waiting for the store when the window closes.
        const HeldWriteLock busy(store);
        ASSERT_TRUE(busy.isHeld());
        // As the desktop closes windows at log-out.
        program.terminate();
        (void)program.waitForFinished(1000);
    }
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(storedMemos(store), QStringList{memo}) << program.readAllStandardError().toStdString();
}

} // namespace
} // namespace velto
