/*
 * Opens the image picker with a bus connection that is not connected, so Qt's own QFileDialog
 * appears, and then reads or steers that dialog. openPicker() starts a pick and finds the dialog
 * under the window by its object name; accepting or rejecting it runs the callback, which fills
 * m_picked. Each test has a home folder of its own, so the pictures listed are the ones it made.
 * The folder's contents load after the dialog opens, which is why listedNames() waits for them.
 */
#include "app_startup.h"
#include "file_dialogs.h"
#include "pictures_folder.h"
#include "pictures_home.h"
#include "support/settle.h"
#include "support/test_values.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using engine::FileDialogs;
using engine::FileKinds;

// Kinds as a caller offers them: one the desktop names by type and by ending, one by ending alone.
const FileKinds kKinds{.mimeTypes = {u"image/png"_s, u"image/jpeg"_s, u"image/x-exr"_s},
                       .endings = {u"png"_s, u"jpg"_s, u"jpeg"_s, u"exr"_s, u"pvr"_s}};

// A failed ASSERT leaves only this helper: the test is marked as failed but its body goes on.
void makeFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("picture");
}

// Qt's own dialog, as it opens where no desktop chooser answers.
class FileDialogsTest : public testing::Test
{
protected:
    // Opens the picker and gives its dialog once shown.
    QFileDialog *openPicker()
    {
        m_dialogs.pickImages(kKinds, [this](const QStringList &paths) { m_picked = paths; });
        // Searched without waiting: with no bus, the dialog must exist by the time pickImages
        // returns.
        auto *dialog = m_window.findChild<QFileDialog *>(u"pick-images"_s);
        // ASSERT cannot be used in a function that returns a value, so the callers check for null
        // themselves.
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    // The names the dialog lists in its folder now.
    [[nodiscard]] static QStringList listedNames(QFileDialog *dialog)
    {
        // Qt's file model reads a folder in the background, so the rows are polled until there is
        // at least one. An empty folder uses up the wait and gives an empty list.
        QStringList names;
        (void)test::settleUntil([&] {
            // Each try starts over; otherwise the names of an earlier try would be listed twice.
            names.clear();
            // "treeView" is the object name Qt gives the detail view inside its own dialog, so
            // this search depends on Qt's internals.
            const auto *list = dialog->findChild<QAbstractItemView *>(u"treeView"_s);
            const QAbstractItemModel *model = list->model();
            const QModelIndex root = list->rootIndex();
            for (int row = 0; row < model->rowCount(root); ++row)
                names.append(model->index(row, 0, root).data().toString());
            return !names.isEmpty();
        });
        // Sorted by character code, capitals before small letters: "IMG_0001.JPG" comes before
        // "b.png".
        names.sort();
        return names;
    }

    // Comes first so that the home variables are already set when the picker is built, and are
    // restored only after it is gone.
    test::PicturesHome m_home;
    QWidget m_window;
    // A connection name that was never connected gives a QDBusConnection that is not connected.
    FileDialogs m_dialogs{m_window, [] { return QDBusConnection(u"no-such-bus"_s); }};
    // Empty until the callback runs, which tells "not answered yet" from "answered with no files".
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
    for (const char *name : {"a.png", "b.jpg"})
        makeFile(folder.filePath(QString::fromLatin1(name)));
    QFileDialog *dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    // The quoted names below are a convention of Qt's own dialog, so a native one must not step
    // in.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setDirectory(folder.path());
    // Several files are given as quoted names in one string, which the dialog resolves against its
    // directory.
    dialog->selectFile(u"\"a.png\" \"b.jpg\""_s);
    // QFileDialog makes accept() protected; through QDialog it is public, and the virtual call
    // still reaches QFileDialog's version.
    static_cast<QDialog *>(dialog)->accept();
    ASSERT_TRUE(m_picked.has_value());
    QStringList picked = *m_picked;
    picked.sort();
    EXPECT_EQ(picked, (QStringList{folder.filePath(u"a.png"_s), folder.filePath(u"b.jpg"_s)}));
}

TEST_F(FileDialogsTest, OpensInThePicturesFolderWithThePlacesOfPicturesBeside)
{
    QFileDialog *dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->directory().absolutePath(), m_home.pictures());
    ASSERT_FALSE(dialog->sidebarUrls().isEmpty());
    EXPECT_EQ(dialog->sidebarUrls().front(), QUrl::fromLocalFile(m_home.pictures()));
    EXPECT_TRUE(dialog->sidebarUrls().contains(QUrl::fromLocalFile(m_home.home())));
    dialog->reject();
}

TEST(PicturesFolder, IsTheDesktopsOrElseHome)
{
    {
        // The inner scope restores the environment before the second home sets it again.
        const test::PicturesHome home;
        EXPECT_EQ(engine::picturesFolder(), home.pictures());
    }
    // The desktop's settings still name a pictures folder here, but it is not on disk, so the home
    // folder is expected.
    const test::PicturesHome withoutFolder(false);
    EXPECT_EQ(engine::picturesFolder(), withoutFolder.home()) << "never a folder that is not there";
}

TEST_F(FileDialogsTest, IsLargeEnoughToReadItsList)
{
    QFileDialog *dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    // With 1920 x 1080 available the room is 1728 x 972 and the dialog keeps 880 x 580; with 800 x
    // 600 the room is 720 x 540 and the dialog shrinks to that.
    const QSize room = m_window.screen()->availableSize() * 0.9;
    EXPECT_EQ(dialog->size(), QSize(880, 580).boundedTo(room));
    EXPECT_EQ(dialog->viewMode(), QFileDialog::Detail);
    const auto *list = dialog->findChild<QAbstractItemView *>(u"treeView"_s);
    ASSERT_NE(list, nullptr);
    const QHeaderView *header = list->findChild<QHeaderView *>();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Stretch) << "the names take what is left";
    // Column 3 of Qt's file model is the date modified.
    EXPECT_GE(header->sectionSize(3), 160) << "a time is read whole";
    dialog->reject();
}

// First the pictures of the kinds offered, in any case; then, chosen, every file.
TEST_F(FileDialogsTest, OffersThePicturesOfTheKindsAskedForAndEveryFile)
{
    const QStringList pictures{u"a.png"_s, u"b.JPEG"_s, u"c.jpg"_s, u"d.exr"_s, u"e.PVR"_s};
    for (const QString &name : pictures + QStringList{u"notes.txt"_s, u"f.gif"_s})
        makeFile(QDir(m_home.pictures()).filePath(name));
    QFileDialog *dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    // The filter's text is built from the endings in the order given; the MIME types do not show
    // in it.
    EXPECT_EQ(dialog->nameFilters(), (QStringList{u"이미지 (*.png *.jpg *.jpeg *.exr *.pvr)"_s, u"모든 파일 (*)"_s}));
    EXPECT_EQ(dialog->selectedNameFilter(), dialog->nameFilters().constFirst());
    QStringList sorted = pictures;
    sorted.sort();
    EXPECT_EQ(listedNames(dialog), sorted);

    dialog->selectNameFilter(u"모든 파일 (*)"_s);
    // listedNames() is content with any non-empty list, so it may still give the five pictures of
    // the old filter. The outer wait goes on until all seven files are there.
    EXPECT_TRUE(test::settleUntil([&] { return listedNames(dialog).size() == pictures.size() + 2; }))
        << listedNames(dialog).join(u", "_s).toStdString();
    dialog->reject();
}

// The filter's ending is the small "*.jpg", so "IMG_0001.JPG" is listed only if the match ignores
// case.
TEST_F(FileDialogsTest, ListsPicturesNamedInCapitalsAsCamerasNameThem)
{
    for (const char *name : {"IMG_0001.JPG", "b.png", "notes.txt"})
        makeFile(QDir(m_home.pictures()).filePath(QString::fromLatin1(name)));
    QFileDialog *dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(listedNames(dialog), (QStringList{u"IMG_0001.JPG"_s, u"b.png"_s}));
    dialog->reject();
}

// The English words Qt draws in its dialog: mnemonics, file names, and the capitals of a format's
// or unit's name (PNG, KB) are not words of a language.
[[nodiscard]] QStringList englishWordsIn(QFileDialog *dialog)
{
    // Takes runs of two or more Latin letters with at least one small one: "Size" counts, while
    // "KB" and the single letter of a mnemonic such as "(&O)" do not.
    static const QRegularExpression english(u"\\b(?=[A-Za-z]*[a-z])[A-Za-z]{2,}\\b"_s);
    QStringList texts;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        texts << button->text() << button->toolTip();
    const auto *list = dialog->findChild<QAbstractItemView *>(u"treeView"_s);
    const QHeaderView *header = list->findChild<QHeaderView *>();
    // The header paints its titles from the model, so no label holds them and they are read there.
    for (int section = 0; section < header->count(); ++section)
        texts << header->model()->headerData(section, Qt::Horizontal).toString();
    // What the list says of its entries beside their names.
    const QAbstractItemModel *model = list->model();
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        // Column 0 is left out because a file's name is no wording of the dialog: "바다.png" would
        // otherwise count as the word "png".
        for (int column = 1; column < model->columnCount(root); ++column)
            texts << model->index(row, column, root).data().toString();
    }
    QStringList words;
    for (const QString &text : std::as_const(texts)) {
        auto matches = english.globalMatch(text);
        while (matches.hasNext())
            words << matches.next().captured();
    }
    return words;
}

TEST_F(FileDialogsTest, SpeaksKoreanThroughout)
{
    // Comes before the dialog is made, since Qt looks up a widget's texts when it sets them.
    useKorean();
    // A folder beside the picture brings a folder's type text into the check as well.
    QDir(m_home.pictures()).mkdir(u"여행"_s);
    makeFile(QDir(m_home.pictures()).filePath(u"바다.png"_s));
    QFileDialog *dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    // Also makes sure that the rows have loaded; on an empty model the search for English words
    // would miss the columns.
    ASSERT_EQ(listedNames(dialog), (QStringList{u"바다.png"_s, u"여행"_s}));
    EXPECT_EQ(englishWordsIn(dialog), QStringList());
    dialog->reject();
}

} // namespace
} // namespace velto
