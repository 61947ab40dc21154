/*
 * Checks what a clipboard picture source makes of the bytes, or the failure, that a held clipboard
 * is told to give. Each test has its own temporary folder, where the source writes its paste files
 * and where a listing shows what is left behind. A picture goes from the clipboard to a file and
 * is then deleted by its path. The last test skips the source and calls the file writer directly,
 * once with the disk full and once for a folder that does not exist.
 */
#include "services/capture/clipboard_images.h"
#include "services/capture/paste_file.h"
#include "services/system/system_sharers.h"
#include "support/full_disk.h"
#include "support/held_clipboard.h"
#include "support/scoped_umask.h"
#include "support/wait_for_task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The clipboard source: whether the clipboard holds a picture, and the picture as a private
// paste file in the temporary folder.
namespace velto {
namespace {

class ClipboardSource : public ::testing::Test
{
protected:
    [[nodiscard]] QStringList pasteFiles() const
    {
        // Hidden and system entries are listed too, since a plain file listing would pass over a
        // leftover of that sort.
        return QDir(m_folder.path()).entryList({u"velto_paste_*"_s}, QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir m_folder;
    // Shared with the source below, so bytes set during a test reach it. The folder and clipboard
    // must stay declared before the source, which is built from both.
    std::shared_ptr<test::HeldClipboard> m_clipboard = std::make_shared<test::HeldClipboard>();
    PasteboardClipboardImages m_source{m_clipboard, m_folder.path()};
};

TEST_F(ClipboardSource, WithoutAPictureOrWhenTheReadFailsThereIsNone)
{
    // An empty offer still counts as a picture on offer, yet gives no file. The failing row does
    // hold bytes, so its missing file is down to the failure.
    const struct {
        const char *name;
        std::optional<QByteArray> bytes;
        bool fails;
        bool offered;
    } cases[] = {{"nothing", std::nullopt, false, false},
                 {"an empty offer", QByteArray(), false, true},
                 {"failing", QByteArray("x"), true, false}};
    for (const auto &c : cases) {
        m_clipboard->bytes = c.bytes;
        m_clipboard->fails = c.fails;
        EXPECT_EQ(test::waitForTask(m_source.hasImage()), c.offered) << c.name;
        EXPECT_EQ(test::waitForTask(m_source.readToTempFile()), std::nullopt) << c.name;
    }
    EXPECT_TRUE(pasteFiles().isEmpty());
}

TEST_F(ClipboardSource, APictureBecomesAPrivateFileOfItsBytesNamedByTheMoment)
{
    // A mask of 0 takes no permission bits away, so the 0600 found below has to come from how the
    // file is created.
    const test::ScopedUmask wide(0);
    m_clipboard->bytes = QByteArray("GIF89a picture bytes");
    EXPECT_TRUE(test::waitForTask(m_source.hasImage()));
    const std::optional<QString> first = test::waitForTask(m_source.readToTempFile());
    const std::optional<QString> second = test::waitForTask(m_source.readToTempFile());
    ASSERT_TRUE(first && second);
    // The same bytes read twice must get two names, or the second file would replace the first.
    EXPECT_NE(*first, *second);
    static const QRegularExpression name(u"^velto_paste_[0-9]{16,}\\.img$"_s);
    EXPECT_TRUE(name.match(QFileInfo(*first).fileName()).hasMatch()) << first->toStdString();
    EXPECT_EQ(QFileInfo(*first).absolutePath(), QFileInfo(m_folder.path()).absoluteFilePath());
    EXPECT_EQ(test::fileMode(*first), "0600");
    QFile file(*first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("GIF89a picture bytes"));

    test::waitForTask(m_source.deleteTemp(*first));
    // Deleting a file that is already gone must do no harm: the second picture stays, which leaves
    // a count of 1.
    test::waitForTask(m_source.deleteTemp(*first));
    EXPECT_FALSE(QFile::exists(*first));
    EXPECT_EQ(pasteFiles().size(), 1);
}

TEST_F(ClipboardSource, NoPasteFileIsLeftWhenItCannotBeWritten)
{
    const QByteArray big(64 * 1024, 'p');
    {
        // The inner block ends the full disk before the folder is listed.
        const test::FullDisk full;
        EXPECT_EQ(writePasteFile(m_folder.path(), big), std::nullopt);
    }
    EXPECT_TRUE(pasteFiles().isEmpty()) << "a partly written screenshot stays nowhere";
    EXPECT_EQ(writePasteFile(m_folder.filePath(u"missing"_s), big), std::nullopt);
}

} // namespace
} // namespace velto
