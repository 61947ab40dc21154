/*
 * Exercises makeDataFolder, keepPrivate and writePrivateFile on a real file system, below a
 * temporary root that the fixture builds anew for each test. Modes are compared as the octal text
 * from test::fileMode, so a bit left to group or others shows up as a digit. The umask and the
 * full disk are set by scoped objects, so the call under test sits in a block of its own and the
 * checks follow once the block has ended.
 */
#include "support/full_disk.h"
#include "support/scoped_umask.h"

#include "base/private_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class PrivateFiles : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_root.isValid()); }
    [[nodiscard]] QString path(const char *relative) const { return m_root.filePath(QString::fromLatin1(relative)); }

    QTemporaryDir m_root;
};

TEST_F(PrivateFiles, EveryFolderItMakesIsEnterableByItsOwnerAloneWhateverTheUmask)
{
    struct Case {
        mode_t umask;
        const char *folder;
        std::vector<const char *> made;
    };
    const Case cases[] = {
        {0000, "open/a/b/data", {"open", "open/a", "open/a/b", "open/a/b/data"}},
        {0022, "usual/data/", {"usual", "usual/data"}},
        {0077, "strict/data", {"strict", "strict/data"}},
        // A umask that takes the owner's own bits is given them back.
        {0277, "taken/photos", {"taken", "taken/photos"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        {
            // Under 0022 a plain mkdir with 0777 gives 0755, which is not private, and under 0277
            // even 0700 comes out as 0500, so its owner could not make `taken/photos` inside
            // `taken`.
            const test::ScopedUmask umask(c.umask);
            ASSERT_TRUE(makeDataFolder(path(c.folder)));
        }
        for (const char *made : c.made)
            EXPECT_EQ(test::fileMode(path(made)), "0700") << made;
    }
}

TEST_F(PrivateFiles, AFolderThatIsThereKeepsItsMode)
{
    ASSERT_TRUE(QDir(m_root.path()).mkdir(u"shared"_s));
    ASSERT_TRUE(
        QFile::setPermissions(path("shared"), kOwnerOnlyFolder | QFileDevice::ReadOther | QFileDevice::ExeOther));
    EXPECT_TRUE(makeDataFolder(path("shared")));
    EXPECT_EQ(test::fileMode(path("shared")), "0705");
}

TEST_F(PrivateFiles, KeepingAFolderPrivateTakesOnlyWhatOthersMayDo)
{
    struct Entry {
        const char *path;
        bool folder;
        QFileDevice::Permissions before;
        const char *after;
    };
    // Parents stand before their children, because the files are opened without making their
    // folder first.
    const Entry entries[] = {
        {"data", true, kOwnerOnlyFolder | QFileDevice::ReadOther | QFileDevice::ExeOther, "0700"},
        {"data/velto.sqlite", false, kOwnerOnlyFile | QFileDevice::ReadGroup | QFileDevice::WriteOther, "0600"},
        {"data/read-only", false, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther, "0400"},
        {"data/.hidden", false, kOwnerOnlyFile | QFileDevice::ReadOther, "0600"},
        {"data/photos", true, kOwnerOnlyFolder | QFileDevice::ReadGroup | QFileDevice::ExeGroup, "0700"},
        {"data/photos/t_a.jpg", false, kOwnerOnlyFile | QFileDevice::ReadGroup, "0600"},
        {"data/private", false, kOwnerOnlyFile, "0600"},
    };
    for (const Entry &entry : entries) {
        if (entry.folder) {
            ASSERT_TRUE(QDir().mkpath(path(entry.path)));
        } else {
            QFile file(path(entry.path));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    for (const Entry &entry : entries)
        ASSERT_TRUE(QFile::setPermissions(path(entry.path), entry.before));

    // One call on the top folder has to reach nested and hidden entries. It takes bits away and
    // adds none: 0444 becomes 0400, not 0600.
    keepPrivate(path("data"));
    for (const Entry &entry : entries)
        EXPECT_EQ(test::fileMode(path(entry.path)), entry.after) << entry.path;
}

TEST_F(PrivateFiles, AFileInTheWayFails)
{
    QFile blocker(path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(makeDataFolder(path("blocker")));
    EXPECT_FALSE(makeDataFolder(path("blocker/data")));
}

QByteArray contents(const QString &path)
{
    // The marker keeps a file that cannot be opened from passing as an empty one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST_F(PrivateFiles, APrivateFileReplacesTheOldOneWholeOrNotAtAll)
{
    const QString file = path("kept/file");
    ASSERT_TRUE(writePrivateFile(file, "the old text"));
    // Loosened to 0604, so that the 0600 further down shows the old file's mode is not carried
    // over to its replacement.
    ASSERT_TRUE(QFile::setPermissions(file, kOwnerOnlyFile | QFileDevice::ReadOther));

    ASSERT_TRUE(writePrivateFile(file, "the new text"));
    EXPECT_EQ(contents(file), QByteArray("the new text"));
    EXPECT_EQ(test::fileMode(file), "0600");
    EXPECT_EQ(test::fileMode(path("kept")), "0700");
    {
        const test::FullDisk full;
        EXPECT_FALSE(writePrivateFile(file, "a text longer than the disk has room for"));
    }
    EXPECT_EQ(contents(file), QByteArray("the new text"));
    // Hidden files are listed too, so a partial file left behind by the failed write would show up
    // here.
    EXPECT_EQ(QDir(path("kept")).entryList(QDir::Files | QDir::Hidden), QStringList{u"file"_s});
}

} // namespace
} // namespace velto
