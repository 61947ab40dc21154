#include "file_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

using velto::engine::FileDialogs;

class FileDialogsTest : public testing::Test
{
protected:
    // Opens the picker and gives its dialog once shown.
    QFileDialog *openPicker()
    {
        m_dialogs.pickImages([this](const QStringList &paths) { m_picked = paths; });
        auto *dialog = m_window.findChild<QFileDialog *>(QStringLiteral("pick-images"));
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    QWidget m_window;
    FileDialogs m_dialogs{m_window};
    std::optional<QStringList> m_picked;
};

TEST_F(FileDialogsTest, GivesAnEmptyListWhenCancelled)
{
    QFileDialog *dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
    dialog->reject();
    ASSERT_TRUE(m_picked.has_value());
    EXPECT_TRUE(m_picked->isEmpty());
}

TEST_F(FileDialogsTest, GivesTheChosenFilesFullPaths)
{
    QTemporaryDir folder;
    for (const char *name : {"a.png", "b.jpg"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFileDialog *dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setDirectory(folder.path());
    dialog->selectFile(QStringLiteral("\"a.png\" \"b.jpg\""));
    static_cast<QDialog *>(dialog)->accept();
    ASSERT_TRUE(m_picked.has_value());
    QStringList picked = *m_picked;
    picked.sort();
    EXPECT_EQ(picked,
              (QStringList{folder.filePath(QStringLiteral("a.png")), folder.filePath(QStringLiteral("b.jpg"))}));
}

} // namespace
