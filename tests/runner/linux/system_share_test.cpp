#include "system_share.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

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
        const QString path = m_folder.filePath(u"photo.jpg"_s);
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
    EXPECT_TRUE(share(true).shareText(u"벨토에서 같이 하루를 겹쳐 봐요! 친구 코드: TOVAK-AB12"_s));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"벨토에서 같이 하루를 겹쳐 봐요! 친구 코드: TOVAK-AB12"_s);
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(SystemShareTest, CopiesASharedFileAndOpensItsFolder)
{
    const QString path = makeFile();
    const SystemShare::SharedFile shared = share(true).shareFile(path);
    EXPECT_TRUE(shared.copied);
    EXPECT_TRUE(shared.folderOpened);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_EQ(m_opened, QList<QUrl>{QUrl::fromLocalFile(m_folder.path())});
}

TEST_F(SystemShareTest, AFileOnTheClipboardIsSharedEvenWhenNoFileManagerOpens)
{
    const SystemShare::SharedFile shared = share(false).shareFile(makeFile());
    EXPECT_TRUE(shared.copied);
    EXPECT_FALSE(shared.folderOpened);
}

// Nothing could be done, so the caller must hear of a failure, not of a share.
TEST_F(SystemShareTest, ReportsFailureForAMissingFileOrAFolder)
{
    const SystemShare sharer = share(true);
    for (const QString &path : {m_folder.filePath(u"gone.jpg"_s), m_folder.path(), QString()}) {
        const SystemShare::SharedFile shared = sharer.shareFile(path);
        EXPECT_FALSE(shared.copied) << qPrintable(path);
        EXPECT_FALSE(shared.folderOpened) << qPrintable(path);
    }
    EXPECT_TRUE(m_opened.isEmpty());
}

} // namespace
