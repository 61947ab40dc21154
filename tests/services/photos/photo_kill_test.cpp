#include "data/database/local_database.h"
#include "models/photo_file_name.h"
#include "providers/photos/photo_folder_upkeep.h"
#include "repositories/local_photo_repository.h"
#include "state/container.h"
#include "support/built_file.h"
#include "support/temp_app_data.h"
#include "support/test_pictures.h"
#include "support/wait_for_task.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::waitForTask;

// The photo rows of the local file, read by a store of the test's own that is closed again.
[[nodiscard]] QList<DayPhoto> storedRows()
{
    const auto database = std::make_shared<LocalDatabase>();
    const QList<DayPhoto> photos = waitForTask(LocalPhotoRepository(database).readAll());
    waitForTask(database->close());
    return photos;
}

struct FolderCheck {
    QStringList unneeded; // files no row names
    QStringList missing;  // files a row names that are not there
};

[[nodiscard]] FolderCheck checkFolder(const QString &folder)
{
    QSet<QString> needed;
    FolderCheck check;
    for (const DayPhoto &photo : storedRows()) {
        for (const QString &name : {photo.fileName, thumbFileName(photo.fileName)}) {
            needed.insert(name);
            if (!QFile::exists(QDir(folder).filePath(name)))
                check.missing.append(name);
        }
    }
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (!needed.contains(name))
            check.unneeded.append(name);
    }
    return check;
}

// Every entry of the folder as if written an hour ago.
void ageFolder(const QString &folder)
{
    const timespec then{.tv_sec = ::time(nullptr) - 3600, .tv_nsec = 0};
    const timespec times[2] = {then, then};
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(QDir(folder).filePath(name)).constData(), times, 0), 0);
}

// Attaches and removals killed at random moments leave files without a row (files are written
// before their row is added and deleted after it is gone), never a row without its files; the
// next start removes those files.
TEST(PhotoFilesAfterKills, TheNextStartRemovesWhatKilledAttachesAndRemovalsLeft)
{
    test::TempAppData data;
    ASSERT_TRUE(data.isValid());
    const QString picture = data.filePath(u"picture.jpg"_s);
    test::writeTestFile(picture, test::encoded(test::quarters({320, 240}), "jpeg"));
    const QString folder = data.filePath(u"photos"_s);

    std::random_device device;
    const unsigned seed = device();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    FolderCheck check;
    int kills = 0;
    // A dozen kills at least, more until one of them has left a file behind.
    while (kills < 12 || (check.unneeded.isEmpty() && kills < 80)) {
        QProcess child;
        child.start(test::builtFile(QStringLiteral(VELTO_PHOTO_ATTACH_HELPER)), {data.path(), picture});
        ASSERT_TRUE(child.waitForStarted());
        const int target = std::uniform_int_distribution<int>(1, 6)(random);
        int done = 0;
        while (done < target && child.state() == QProcess::Running) {
            child.waitForReadyRead(5000);
            done += int(child.readAllStandardOutput().count('\n'));
        }
        QThread::usleep(std::uniform_int_distribution<int>(0, 30000)(random));
        child.kill(); // SIGKILL
        ASSERT_TRUE(child.waitForFinished());
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().toStdString();
        ++kills;
        check = checkFolder(folder);
        ASSERT_EQ(check.missing, QStringList()) << "a row lost its files after " << kills << " kills";
    }
    ASSERT_FALSE(check.unneeded.isEmpty()) << "no kill left a file behind in " << kills << " kills";

    // Young files may belong to work under way: the start leaves them.
    {
        state::Container program;
        const state::Subscription upkeep = program.listen(photoFolderUpkeepProvider, [](int) {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return program.read(photoFolderUpkeepProvider) == 1; }, 20'000));
    }
    EXPECT_EQ(checkFolder(folder).unneeded, check.unneeded);

    ageFolder(folder);
    {
        state::Container program;
        const state::Subscription upkeep = program.listen(photoFolderUpkeepProvider, [](int) {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return program.read(photoFolderUpkeepProvider) == 1; }, 20'000));
    }
    check = checkFolder(folder);
    EXPECT_EQ(check.unneeded, QStringList());
    EXPECT_EQ(check.missing, QStringList());
}

} // namespace
} // namespace velto
