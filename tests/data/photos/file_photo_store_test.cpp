/*
 * Checks how the photo store writes, reads, deletes and sweeps files in a private folder, using
 * the real file system. The fixture sets up temporary app data before the store, and the tests
 * reach the store's folder both through its awaited operations and directly by path, to plant
 * links, pipes and aged files and to inspect what is left. Names of a foreign form, links and
 * other entries that are not regular files must neither lead outside the folder nor be read as
 * photos. The last test goes through the rules for removing strays by age, need and kind.
 */
#include "base/file_error.h"
#include "data/photos/file_photo_store.h"
#include "images/picture_file.h"
#include "models/photo_file_name.h"
#include "support/scoped_umask.h"
#include "support/temp_app_data.h"
#include "support/test_pictures.h"
#include "support/wait_for_task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::waitForTask;

// The store is given no path, yet its folder is expected at "photos" under m_data. m_data is
// therefore declared first, so that it exists before the store and outlives it.
class FilePhotoStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    // Builds the path without asking the store, so a test can plant or inspect an entry behind its
    // back. It does not create the folder.
    [[nodiscard]] QString photoPath(const QString &name) const { return m_data.filePath(u"photos/"_s + name); }

    // A file outside the photo folder that no photo operation may read, change or make.
    [[nodiscard]] QString outsideFile(const QString &name, const QByteArray &bytes = "private") const
    {
        const QString path = m_data.filePath(name);
        // A null array gives just the path and makes no file, for targets that must stay absent.
        // An empty array that is not null would still make an empty file.
        if (!bytes.isNull())
            test::writeTestFile(path, bytes);
        return path;
    }

    test::TempAppData m_data;
    FilePhotoStore m_store;
};

// A file that is missing or cannot be opened gives the same empty result as an empty one, so
// compare it with contents that are not empty.
[[nodiscard]] QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets the entry's last-written time back, a link itself rather than what it points at.
void writtenAgo(const QString &path, std::chrono::seconds age)
{
    const timespec then{.tv_sec = ::time(nullptr) - age.count(), .tv_nsec = 0};
    // utimensat takes the access time first and the modification time second; both get the same
    // value.
    const timespec times[2] = {then, then};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << path.toStdString();
}

TEST_F(FilePhotoStoreTest, FirstWriteMakesAPrivateFolderAndAJpegName)
{
    const QString name = waitForTask(m_store.writeBytes("jpeg bytes"));
    EXPECT_TRUE(isPhotoFileName(name));
    const QFileInfo folder(m_data.filePath(u"photos"_s));
    ASSERT_TRUE(folder.isDir());
    // The mask keeps the read bits of group and others, and neither may be set.
    EXPECT_EQ(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_EQ(waitForTask(m_store.directoryPath()), folder.absoluteFilePath());
    EXPECT_EQ(waitForTask(m_store.read(name)), QByteArray("jpeg bytes"));
}

TEST_F(FilePhotoStoreTest, MissingFilesReadAsNoneAndDeleteQuietly)
{
    // This only makes up a name of the right form and creates no file, so the calls below get past
    // the name check and find nothing.
    const QString name = newPhotoFileName();
    EXPECT_EQ(waitForTask(m_store.read(name)), std::nullopt);
    EXPECT_FALSE(waitForTask(m_store.exists(name)));
    EXPECT_NO_THROW(waitForTask(m_store.delete_(name)));
}

TEST_F(FilePhotoStoreTest, WriteNamedReplacesAndLeavesNoTemporaryFile)
{
    // A thumbnail's name is a form the store accepts as well, so writeNamed takes it without an
    // error.
    const QString name = thumbFileName(newPhotoFileName());
    waitForTask(m_store.writeNamed(name, "first"));
    waitForTask(m_store.writeNamed(name, "second"));
    EXPECT_EQ(waitForTask(m_store.read(name)), QByteArray("second"));
    EXPECT_TRUE(waitForTask(m_store.exists(name)));
    EXPECT_EQ(QDir(waitForTask(m_store.directoryPath())).entryList(QDir::Files), QStringList{name});
    waitForTask(m_store.delete_(name));
    EXPECT_FALSE(QFileInfo::exists(photoPath(name)));
}

// A name from a backend row or a preference file never reaches the file system.
TEST_F(FilePhotoStoreTest, NamesOfNoFormOfTheProgramAreNeverTouched)
{
    const QString outside = m_data.filePath(u"secret.jpg"_s);
    test::writeTestFile(outside, "private");
    // Makes the folder first, so that "../secret.jpg" would really lead to the outside file if the
    // name were used.
    waitForTask(m_store.directoryPath());
    // A path that climbs out, a plain name whose .jpg ending is not enough, a null string and an
    // absolute path.
    const QString names[] = {u"../secret.jpg"_s, u"secret.jpg"_s, QString(), outside};
    for (const QString &name : names) {
        EXPECT_EQ(waitForTask(m_store.read(name)), std::nullopt) << name.toStdString();
        EXPECT_FALSE(waitForTask(m_store.exists(name)));
        waitForTask(m_store.delete_(name));
        // Reading, asking and deleting treat a bad name as a missing file. Writing has to throw,
        // since the caller would otherwise believe the bytes were stored.
        EXPECT_THROW(waitForTask(m_store.writeNamed(name, "overwritten")), std::invalid_argument);
    }
    QFile kept(outside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("private"));
}

TEST_F(FilePhotoStoreTest, FileSystemFailuresReachTheCaller)
{
    const QString name = newPhotoFileName();
    const QString folder = waitForTask(m_store.directoryPath());
    // A folder where the file would go cannot be replaced by a file.
    ASSERT_TRUE(QDir(folder).mkdir(name));
    // The name has a valid form, so the failure comes from the file system and arrives as
    // FileError, not as std::invalid_argument.
    EXPECT_THROW(waitForTask(m_store.writeNamed(name, "bytes")), FileError);
}

TEST_F(FilePhotoStoreTest, PhotoFilesAreTheOwnersAloneWhateverTheUmask)
{
    // With a umask of 0 nothing is masked, so 0600 has to come from the store itself. Under a
    // umask of 077 even a file created with 0666 would end up as 0600 and the test would prove
    // nothing.
    const test::ScopedUmask open(0);
    const QString name = waitForTask(m_store.writeBytes("jpeg bytes"));
    waitForTask(m_store.writeNamed(thumbFileName(name), "thumbnail"));
    EXPECT_EQ(test::fileMode(photoPath(name)), "0600");
    EXPECT_EQ(test::fileMode(photoPath(thumbFileName(name))), "0600");
}

// Links planted in the folder under photo names lead nowhere: reads find no file, writes replace
// the link, removals take the link alone.
TEST_F(FilePhotoStoreTest, LinksInTheFolderAreNeverFollowed)
{
    // Asking for the path also makes the folder, which must exist before links can be planted in
    // it.
    const QString folder = waitForTask(m_store.directoryPath());
    const QString secret = outsideFile(u"secret.txt"_s);
    const QString read = newPhotoFileName();
    const QString written = newPhotoFileName();
    const QString removed = newPhotoFileName();
    for (const QString &name : {read, written, removed})
        ASSERT_TRUE(QFile::link(secret, photoPath(name)));
    const QString dangling = newPhotoFileName();
    // No file is made here: the link to it dangles, and a write that followed the link would
    // create it.
    const QString created = outsideFile(u"created.jpg"_s, QByteArray());
    ASSERT_TRUE(QFile::link(created, photoPath(dangling)));

    EXPECT_EQ(waitForTask(m_store.read(read)), std::nullopt);
    EXPECT_FALSE(waitForTask(m_store.exists(read)));
    EXPECT_EQ(photoFilePath(folder, read), std::nullopt) << "the views show it as missing";

    waitForTask(m_store.writeNamed(written, "photo"));
    // The link must be replaced by a regular file; reading back "photo" alone could not tell that
    // from a write through the link.
    EXPECT_FALSE(QFileInfo(photoPath(written)).isSymLink());
    EXPECT_EQ(waitForTask(m_store.read(written)), QByteArray("photo"));
    waitForTask(m_store.writeNamed(dangling, "photo"));
    EXPECT_FALSE(QFileInfo::exists(created)) << "nothing was made outside the folder";
    EXPECT_EQ(test::fileMode(photoPath(dangling)), "0600");

    waitForTask(m_store.delete_(removed));
    EXPECT_FALSE(QFileInfo(photoPath(removed)).isSymLink());
    // The secret was the target of the read, the write and the removal, and must have come through
    // all three unchanged.
    EXPECT_EQ(contentsOf(secret), QByteArray("private"));
}

// A pipe under a photo's name is no file: reading it neither blocks nor fails.
TEST_F(FilePhotoStoreTest, APipeUnderAPhotoNameReadsAsMissing)
{
    waitForTask(m_store.directoryPath());
    const QString name = newPhotoFileName();
    // An ordinary open for reading waits until somebody opens the pipe for writing. Nobody does
    // here, so a store that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(photoPath(name)).constData(), 0600), 0);
    EXPECT_EQ(waitForTask(m_store.read(name)), std::nullopt);
    EXPECT_FALSE(waitForTask(m_store.exists(name)));
}

TEST_F(FilePhotoStoreTest, APhotoFolderThatIsALinkIsRefused)
{
    const QString elsewhere = m_data.filePath(u"elsewhere"_s);
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    struct Case {
        const char *what;
        QString target;
    };
    for (const Case &c : {Case{"to a folder", elsewhere}, Case{"dangling", m_data.filePath(u"gone"_s)}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QFile::link(c.target, m_data.filePath(u"photos"_s)));
        // A new store for each case, so that nothing an earlier one found out about the folder
        // carries over.
        FilePhotoStore store;
        EXPECT_THROW(waitForTask(store.directoryPath()), FileError);
        EXPECT_THROW(waitForTask(store.writeBytes("photo")), FileError);
        // Also holds in the dangling case, where the link does not point at this folder.
        EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList());
        if (c.target != elsewhere) {
            EXPECT_FALSE(QFileInfo::exists(c.target)) << "no folder was made through it";
        }
        // Removes the link and not its target, which frees the name for the next case.
        ASSERT_TRUE(QFile::remove(m_data.filePath(u"photos"_s)));
    }
}

// What goes: day photos' files no photo needs and torn writes, once they are old enough; the
// settings' pictures only when asked for; files of other names, needed files and young files stay.
TEST_F(FilePhotoStoreTest, StraysGoOnceOldEnough)
{
    const QString folder = waitForTask(m_store.directoryPath());
    const QString needed = newPhotoFileName();
    const QString stray = newPhotoFileName();
    const QString young = newPhotoFileName();
    // The shape of an unfinished write: a leading dot, the photo's name, sixteen hex digits and
    // ".part".
    const QString torn = u".%1.0123456789abcdef.part"_s.arg(newPhotoFileName());
    const QString background = u"cal_bg_17.jpg"_s;
    const QString foreign = u"notes.txt"_s;
    const QString strayLink = thumbFileName(newPhotoFileName());
    const QString secret = outsideFile(u"secret.txt"_s);
    for (const QString &name :
         {needed, thumbFileName(needed), stray, thumbFileName(stray), young, torn, background, foreign}) {
        test::writeTestFile(photoPath(name), "bytes");
        // The loop makes everything an hour old, the young file included; that one gets its real
        // age of one minute further down.
        writtenAgo(photoPath(name), std::chrono::hours(1));
    }
    ASSERT_TRUE(QFile::link(secret, photoPath(strayLink)));
    // The link itself is aged. Its target stays new, so the link goes only if its own time is what
    // counts.
    writtenAgo(photoPath(strayLink), std::chrono::hours(1));
    writtenAgo(photoPath(young), std::chrono::minutes(1));

    // The limit lies 600 seconds back: files aged 3600 seconds are old enough to go, and the one
    // aged 60 seconds is not.
    const QDateTime tenMinutesAgo = QDateTime::currentDateTimeUtc().addSecs(-600);
    QStringList removed =
        waitForTask(m_store.removeStrays({needed, thumbFileName(needed)}, tenMinutesAgo, StrayKinds::dayPhotos));
    // The comparison should not depend on the order in which the store reports removals, so both
    // lists are sorted.
    removed.sort();
    QStringList expected{stray, thumbFileName(stray), torn, strayLink};
    expected.sort();
    EXPECT_EQ(removed, expected);
    // Hidden brings in names with a leading dot, such as the torn write, and System brings in
    // broken links and special files, so such leftovers would show up here.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QStringList kept{needed, thumbFileName(needed), young, background, foreign};
    kept.sort();
    EXPECT_EQ(left, kept);
    EXPECT_EQ(contentsOf(secret), QByteArray("private"));

    // Without an age, young files go too.
    EXPECT_EQ(waitForTask(m_store.removeStrays({needed, thumbFileName(needed)}, std::nullopt, StrayKinds::dayPhotos)),
              QStringList{young});

    // Asked for, the settings' pictures go by the same rules.
    const QString named = u"wphoto_desktop_18.jpg"_s;
    // One picture is old but listed as needed, the other is not needed but only a minute old, so
    // each is kept by a different rule.
    const QString youngPicture = u"chat_bg_19.jpg"_s;
    for (const QString &name : {named, youngPicture})
        test::writeTestFile(photoPath(name), "bytes");
    writtenAgo(photoPath(named), std::chrono::hours(1));
    writtenAgo(photoPath(youngPicture), std::chrono::minutes(1));
    // The background has been an hour old and unneeded all along. The two sweeps before left it
    // because they asked for day photos alone.
    EXPECT_EQ(waitForTask(m_store.removeStrays({needed, thumbFileName(needed), named}, tenMinutesAgo,
                                               StrayKinds::dayPhotosAndSettings)),
              QStringList{background});
    EXPECT_TRUE(QFile::exists(photoPath(named)));
    EXPECT_TRUE(QFile::exists(photoPath(youngPicture)));
}

} // namespace
} // namespace velto
