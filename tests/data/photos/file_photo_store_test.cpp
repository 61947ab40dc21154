#include "base/file_error.h"
#include "data/photos/file_photo_store.h"
#include "models/photo_file_name.h"
#include "support/temp_app_data.h"
#include "support/test_pictures.h"
#include "support/wait_for_task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>

namespace velto {
namespace {

using test::waitForTask;

class FilePhotoStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    [[nodiscard]] QString photoPath(const QString &name) const
    {
        return m_data.filePath(QStringLiteral("photos/") + name);
    }

    test::TempAppData m_data;
    FilePhotoStore m_store;
};

TEST_F(FilePhotoStoreTest, FirstWriteMakesAPrivateFolderAndAJpegName)
{
    const QString name = waitForTask(m_store.writeBytes("jpeg bytes"));
    EXPECT_TRUE(isPhotoFileName(name));
    const QFileInfo folder(m_data.filePath(QStringLiteral("photos")));
    ASSERT_TRUE(folder.isDir());
    EXPECT_EQ(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_EQ(waitForTask(m_store.directoryPath()), folder.absoluteFilePath());
    EXPECT_EQ(waitForTask(m_store.read(name)), QByteArray("jpeg bytes"));
}

TEST_F(FilePhotoStoreTest, MissingFilesReadAsNoneAndDeleteQuietly)
{
    const QString name = newPhotoFileName();
    EXPECT_EQ(waitForTask(m_store.read(name)), std::nullopt);
    EXPECT_FALSE(waitForTask(m_store.exists(name)));
    EXPECT_NO_THROW(waitForTask(m_store.delete_(name)));
}

TEST_F(FilePhotoStoreTest, WriteNamedReplacesAndLeavesNoTemporaryFile)
{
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
    const QString outside = m_data.filePath(QStringLiteral("secret.jpg"));
    test::writeTestFile(outside, "private");
    waitForTask(m_store.directoryPath());
    const QString names[] = {QStringLiteral("../secret.jpg"), QStringLiteral("secret.jpg"), QString(), outside};
    for (const QString &name : names) {
        EXPECT_EQ(waitForTask(m_store.read(name)), std::nullopt) << name.toStdString();
        EXPECT_FALSE(waitForTask(m_store.exists(name)));
        waitForTask(m_store.delete_(name));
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
    EXPECT_THROW(waitForTask(m_store.writeNamed(name, "bytes")), FileError);
}

} // namespace
} // namespace velto
