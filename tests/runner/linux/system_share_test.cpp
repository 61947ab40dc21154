#include "system_share.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using velto::engine::SystemShare;

class SystemShareTest : public testing::Test
{
protected:
    SystemShare share(bool desktopOpens)
    {
        return SystemShare([this, desktopOpens](const QUrl &url) {
            m_opened.append(url);
            return desktopOpens;
        });
    }

    QString makeFile()
    {
        const QString path = m_folder.filePath(QStringLiteral("photo.jpg"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("jpeg");
        return path;
    }

    QTemporaryDir m_folder;
    QList<QUrl> m_opened;
};

TEST_F(SystemShareTest, PutsASharedTextOnTheClipboard)
{
    EXPECT_TRUE(share(true).shareText(QStringLiteral("벨토에서 같이 하루를 겹쳐 봐요! 친구 코드: TOVAK-AB12")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("벨토에서 같이 하루를 겹쳐 봐요! 친구 코드: TOVAK-AB12"));
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(SystemShareTest, CopiesASharedFileAndOpensItsFolder)
{
    const QString path = makeFile();
    EXPECT_TRUE(share(true).shareFile(path));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_EQ(m_opened, QList<QUrl>{QUrl::fromLocalFile(m_folder.path())});
}

TEST_F(SystemShareTest, AFileOnTheClipboardIsSharedEvenWhenNoFileManagerOpens)
{
    EXPECT_TRUE(share(false).shareFile(makeFile()));
}

// Nothing could be done, so the caller must hear of a failure, not of a share.
TEST_F(SystemShareTest, ReportsFailureForAMissingFileOrAFolder)
{
    const SystemShare sharer = share(true);
    EXPECT_FALSE(sharer.shareFile(m_folder.filePath(QStringLiteral("gone.jpg"))));
    EXPECT_FALSE(sharer.shareFile(m_folder.path()));
    EXPECT_FALSE(sharer.shareFile(QString()));
    EXPECT_TRUE(m_opened.isEmpty());
}

} // namespace
