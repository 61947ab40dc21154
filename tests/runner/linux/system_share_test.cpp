#include "system_share.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using velto::engine::SystemShare;

class SystemShareTest : public testing::Test
{
protected:
    // A photo as the program keeps them.
    QString makePhoto()
    {
        const QString path = m_folder.filePath(u"photo.jpg"_s);
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(200, 90, 40));
        EXPECT_TRUE(picture.save(path, "JPEG"));
        return path;
    }

    QString makeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_folder;
    const SystemShare m_share;
};

TEST_F(SystemShareTest, PutsASharedTextOnTheClipboard)
{
    EXPECT_TRUE(m_share.shareText(u"벨토에서 같이 하루를 겹쳐 봐요! 친구 코드: TOVAK-AB12"_s));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"벨토에서 같이 하루를 겹쳐 봐요! 친구 코드: TOVAK-AB12"_s);
}

// A program that takes pictures pastes the picture; one that takes files, the file.
TEST_F(SystemShareTest, PutsThePictureItselfOnTheClipboardWithItsFileBeside)
{
    const QString path = makePhoto();
    ASSERT_TRUE(m_share.shareFile(path));
    const QMimeData *held = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(held->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(held->imageData()), QImage(path));
    EXPECT_EQ(held->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
}

// Nothing could be done, so the caller must hear of a failure, not of a share.
TEST_F(SystemShareTest, ReportsFailureForAMissingFileAFolderOrNoPicture)
{
    const QString notAPicture = makeFile(u"broken.jpg"_s, "jpeg");
    for (const QString &path : {m_folder.filePath(u"gone.jpg"_s), m_folder.path(), QString(), notAPicture})
        EXPECT_FALSE(m_share.shareFile(path)) << qPrintable(path);
}

} // namespace
