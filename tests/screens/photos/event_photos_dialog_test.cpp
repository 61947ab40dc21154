/*
 * Drives the dialog with an event's photos through taps and long presses and checks what it shows,
 * hands back and leaves in the store. A test stores its photos first and then calls open(), which
 * starts the dialog's coroutine and keeps a QPointer to the widget. The callbacks and the end of
 * that coroutine write to fixture members, so the tests read results from there and not from the
 * dialog, which may be gone by then. Input is followed by settle() before its effects are checked,
 * and deletions wait further until the dialog is no longer busy.
 */
#include "data/sync_exception.h"
#include "photo_screen_fixture.h"
#include "screens/photos/event_photo_tile.h"
#include "screens/photos/event_photos_dialog.h"
#include "support/settle.h"
#include "widgets/buttons/text_button.h"
#include "widgets/dialogs/alert_dialog.h"
#include "widgets/frame/page.h"
#include "widgets/lists/keyed_grid.h"
#include "widgets/text_view.h"

#include <QPointer>

#include <stdexcept>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const QDate kDay(2025, 5, 5);
const QString kEvent = u"event-1"_s;

class EventPhotosDialogTest : public test::PhotoScreenTest
{
protected:
    // Opens the dialog for the event; what it hands back lands in m_opened and m_addMore.
    void open()
    {
        // A test may open the dialog more than once, so the results of the previous opening are
        // dropped here. A value found later then belongs to the latest opening.
        m_opened.reset();
        m_addMore = 0;
        // Each opening gets its own flag. The coroutine of an earlier opening holds the old one,
        // so finishing late cannot mark the new dialog as closed.
        m_done = std::make_shared<bool>(false);
        (void)run(showEventPhotosDialog(
                      m_page, *m_container, photoFolder(), kEvent, u"산책"_s, [this] { ++m_addMore; },
                      [this](const DayPhoto &photo) { m_opened = photo; }),
                  m_done);
        settle();
        // This takes the first dialog found in the window, so an earlier one has to be gone before
        // open() is called again.
        m_dialog = m_window->findChild<EventPhotosDialog *>();
        // A failed ASSERT returns from open() only; the calling test runs on with a null m_dialog.
        ASSERT_NE(m_dialog, nullptr);
    }

    // Static, with parameters taken by value, so the coroutine frame owns both the task and the
    // flag and this wrapper needs no fixture member after it suspends.
    [[nodiscard]] static QCoro::Task<> run(QCoro::Task<> task, std::shared_ptr<bool> done)
    {
        // The flag is set only once the dialog's task has completed; a task that throws leaves it
        // false.
        co_await std::move(task);
        *done = true;
    }

    [[nodiscard]] QList<DayPhoto> storeEventPhotos(int count)
    {
        QList<DayPhoto> photos;
        for (int i = 0; i < count; ++i)
            photos.append(storePhoto(kDay, kEvent));
        return photos;
    }

    // True for exactly one visible widget with the key. False can therefore mean missing, hidden
    // (itself or through a parent) or present twice.
    [[nodiscard]] bool shown(const QString &key) const
    {
        const QList<QWidget *> found = m_dialog->findChildren<QWidget *>(key);
        return found.size() == 1 && found.front()->isVisible();
    }
    [[nodiscard]] QString text(const QString &key) const
    {
        const auto *view = test::findByKey<TextView>(m_dialog, key);
        // A missing view reads as an empty string, but a hidden one still gives its text, so
        // visibility has to be checked through shown().
        return view == nullptr ? QString() : view->text();
    }
    [[nodiscard]] QWidget *tile(const DayPhoto &photo) const
    {
        return test::findByKey(m_dialog, u"event-photo-tile-"_s + photo.id);
    }
    [[nodiscard]] bool closed() const { return *m_done; }

    // Turns null when the dialog is deleted, which the deletion test uses to tell that the dialog
    // went away.
    QPointer<EventPhotosDialog> m_dialog;
    std::optional<DayPhoto> m_opened;
    int m_addMore = 0;
    // Starts as a real flag so that closed() has something to dereference before the first open().
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
};

// One row of the grid test: the event's total photos, and the tiles, columns and buttons expected
// for them. No value in more means that its button must not be shown.
struct GridCase {
    int photos;
    int tiles;
    int columns;
    bool addShown;
    std::optional<QString> more;
};

TEST_F(EventPhotosDialogTest, TheGridFollowsTheNumberOfPhotos)
{
    // The counts must rise from row to row, because the store is topped up by the difference: 2,
    // then 2, 1 and 7 more. In the last row 9 of 12 photos get a tile, which leaves the 3 that the
    // button names.
    const QList<GridCase> cases{
        {2, 2, 2, true, std::nullopt},
        {4, 4, 2, false, std::nullopt},
        {5, 5, 3, false, std::nullopt},
        {12, 9, 3, false, u"3장 더 있어요 · 크게 보기"_s},
    };
    // One photo of another event and one of no event on the same day. Counting either would make
    // the heading and the tiles wrong.
    storePhoto(kDay, u"another-event"_s);
    storePhoto(kDay);
    int stored = 0;
    for (const GridCase &testCase : cases) {
        SCOPED_TRACE(testCase.photos);
        (void)storeEventPhotos(testCase.photos - stored);
        stored = testCase.photos;
        open();
        EXPECT_EQ(m_dialog->grid()->tiles().size(), testCase.tiles);
        // The tiles and the gaps of 8 between them must fill the width exactly: three columns give
        // 3 * side + 16. The sum is rounded because the width is a whole number.
        EXPECT_EQ(qRound(m_dialog->grid()->side() * testCase.columns + 8 * (testCase.columns - 1)),
                  m_dialog->grid()->width());
        EXPECT_FALSE(shown(u"event-photos-select-count"_s));
        // The prefix "event-photo-tile-" is 17 characters long, so mid(17) leaves the photo's id
        // and the key is built again from it.
        EXPECT_TRUE(shown(u"event-photo-tile-"_s + m_dialog->grid()->tiles().front()->objectName().mid(17)));
        EXPECT_EQ(shown(u"event-photos-add"_s), testCase.addShown);
        EXPECT_EQ(shown(u"event-photos-more"_s), testCase.more.has_value());
        if (testCase.more) {
            EXPECT_EQ(test::findByKey<TextButton>(m_dialog, u"event-photos-more"_s)->text(), *testCase.more);
        }
        // The heading is recognised only by being the first text view among the dialog's children.
        const auto *heading = m_dialog->findChildren<TextView *>().front();
        EXPECT_EQ(heading->text(), u"산책 · 사진 %1장"_s.arg(testCase.photos));
        // Closing ends the round, so that the next open() finds its own dialog.
        m_pointer.tap(test::findByKey(m_dialog, u"event-photos-close"_s));
        settle();
        EXPECT_TRUE(closed());
        EXPECT_FALSE(m_opened.has_value());
        EXPECT_EQ(m_addMore, 0);
    }
}

TEST_F(EventPhotosDialogTest, EveryChoiceClosesTheDialogBeforeItIsHandedOn)
{
    // Twelve photos are more than the grid shows, so the button for the rest is present for the
    // second choice.
    const QList<DayPhoto> photos = storeEventPhotos(12);
    open();
    m_pointer.tap(tile(photos[1]));
    settle();
    EXPECT_TRUE(closed());
    ASSERT_TRUE(m_opened.has_value());
    EXPECT_EQ(m_opened->id, photos[1].id);
    EXPECT_EQ(m_window->findChild<EventPhotosDialog *>(), nullptr);

    open();
    m_pointer.tap(test::findByKey(m_dialog, u"event-photos-more"_s));
    settle();
    ASSERT_TRUE(m_opened.has_value());
    // The nine tiles cover indexes 0 to 8, which makes index 9 the first photo without one.
    EXPECT_EQ(m_opened->id, photos[9].id) << "the first photo not shown";

    // Cuts the event down to two photos, a number at which the grid still offers the add button.
    m_memory.store->photos().update([](QList<DayPhoto> &all) { all.resize(2); });
    settle();
    open();
    m_pointer.tap(test::findByKey(m_dialog, u"event-photos-add"_s));
    settle();
    EXPECT_TRUE(closed());
    EXPECT_EQ(m_addMore, 1);
    EXPECT_FALSE(m_opened.has_value());
}

TEST_F(EventPhotosDialogTest, ALongPressStartsASelectionThatTapsGrowAndShrink)
{
    const QList<DayPhoto> photos = storeEventPhotos(3);
    open();
    longPress(tile(photos[0]));
    EXPECT_EQ(m_dialog->selection().size(), 1);
    EXPECT_TRUE(shown(u"event-photos-select-count"_s));
    EXPECT_EQ(text(u"event-photos-select-count"_s), u"1장 선택됨"_s);
    EXPECT_TRUE(shown(u"event-photos-delete"_s));
    EXPECT_TRUE(shown(u"event-photos-select-cancel"_s));
    EXPECT_FALSE(shown(u"event-photos-close"_s));
    EXPECT_FALSE(shown(u"event-photos-add"_s));
    EXPECT_TRUE(shown(u"photo-picked-"_s + photos[0].id));
    EXPECT_TRUE(shown(u"photo-unpicked-"_s + photos[1].id));
    EXPECT_EQ(tile(photos[1])->accessibleName(), u"사진 선택"_s);

    // In selection mode a tap selects instead of opening.
    m_pointer.tap(tile(photos[1]));
    settle();
    EXPECT_FALSE(closed());
    EXPECT_EQ(text(u"event-photos-select-count"_s), u"2장 선택됨"_s);
    // Both taps take a photo out again. With the selection empty the dialog leaves selection mode,
    // and its close and add buttons and the tiles' opening names return.
    m_pointer.tap(tile(photos[1]));
    m_pointer.tap(tile(photos[0]));
    settle();
    EXPECT_TRUE(m_dialog->selection().isEmpty());
    EXPECT_TRUE(shown(u"event-photos-close"_s));
    EXPECT_TRUE(shown(u"event-photos-add"_s));
    EXPECT_EQ(tile(photos[1])->accessibleName(), u"사진 크게 보기"_s);
}

TEST_F(EventPhotosDialogTest, DeletingAsksFirstAndTheLastPhotoGoneClosesTheDialog)
{
    const QList<DayPhoto> photos = storeEventPhotos(2);
    open();
    longPress(tile(photos[0]));
    // Answers the deletion question with its "취소" or, by its key, its "삭제".
    const auto deleteAnswering = [this](bool confirm) {
        m_pointer.tap(test::findByKey(m_dialog, u"event-photos-delete"_s));
        settle();
        auto *question = test::findByKey<AlertDialog>(m_window.get(), u"delete-photos-dialog"_s);
        ASSERT_NE(question, nullptr);
        // The expected number is read from the live selection, so the same helper fits each stage.
        EXPECT_EQ(question->title()->text(), u"사진 %1장을 지울까요?"_s.arg(m_dialog->selection().size()));
        auto *remove = test::findByKey<QAbstractButton>(question, u"confirm-delete-photos"_s);
        ASSERT_NE(remove, nullptr);
        EXPECT_EQ(remove->text(), u"삭제"_s);
        // The cancelling button has no key here and is found by its position, first in the row.
        m_pointer.tap(confirm ? remove : question->buttons().at(0));
        settle();
        // The files go on the store's own thread; the last photo gone takes the dialog with it.
        ASSERT_TRUE(settleUntil([this] { return m_dialog.isNull() || !m_dialog->isBusy(); }));
    };

    // The stages build on one another: the cancelled and the failed attempt both keep the first
    // photo selected, so neither retry needs another long press.
    deleteAnswering(false);
    EXPECT_EQ(storedPhotos().size(), 2);
    EXPECT_EQ(m_dialog->selection().size(), 1) << "a cancelled question leaves the selection";

    m_memory.store->setWriteFailure(std::make_exception_ptr(SyncException::networkFailure()));
    deleteAnswering(true);
    EXPECT_EQ(messageText(), SyncException::networkFailure().message());
    EXPECT_FALSE(m_dialog->isBusy());
    EXPECT_EQ(m_dialog->selection().size(), 1);
    EXPECT_EQ(storedPhotos().size(), 2);

    // With the failure taken away the same selection is deleted, which leaves one photo and an
    // open dialog.
    m_memory.store->setWriteFailure({});
    deleteAnswering(true);
    EXPECT_EQ(storedPhotos().size(), 1);
    EXPECT_TRUE(m_dialog->selection().isEmpty());
    EXPECT_FALSE(closed());

    // The successful deletion emptied the selection, so the remaining photo needs a long press of
    // its own.
    longPress(tile(photos[1]));
    deleteAnswering(true);
    EXPECT_TRUE(storedPhotos().isEmpty());
    EXPECT_TRUE(closed()) << "no photo of the event is left";
    EXPECT_FALSE(m_opened.has_value());
}

TEST_F(EventPhotosDialogTest, ADeletionThatFailsUnexpectedlyLeavesTheDialogUsable)
{
    const QList<DayPhoto> photos = storeEventPhotos(2);
    open();
    longPress(tile(photos[0]));
    // A plain runtime_error is not a SyncException, so this covers errors the dialog has no ready
    // message for.
    m_memory.store->setWriteFailure(std::make_exception_ptr(std::runtime_error("the disk went away")));
    m_pointer.tap(test::findByKey(m_dialog, u"event-photos-delete"_s));
    settle();
    auto *question = test::findByKey<AlertDialog>(m_window.get(), u"delete-photos-dialog"_s);
    ASSERT_NE(question, nullptr);
    m_pointer.tap(test::findByKey<QAbstractButton>(question, u"confirm-delete-photos"_s));
    settle();
    // Both photos are still stored, so the dialog stays and m_dialog can be dereferenced while
    // waiting.
    EXPECT_TRUE(settleUntil([this] { return !m_dialog->isBusy(); })) << "the failure ends the busy state";
    EXPECT_TRUE(test::findByKey(m_dialog, u"event-photos-delete"_s)->isEnabled());
    EXPECT_EQ(m_dialog->selection().size(), 1);
    EXPECT_EQ(storedPhotos().size(), 2);
}

TEST_F(EventPhotosDialogTest, PhotosRemovedElsewhereLeaveTheSelectionAndTheGrid)
{
    const QList<DayPhoto> photos = storeEventPhotos(3);
    open();
    longPress(tile(photos[2]));
    // Changes the store underneath the open dialog. The removed photo is the only selected one, so
    // the selection must empty and the close button come back, while the two others keep the
    // dialog open.
    m_memory.store->photos().update(
        [&](QList<DayPhoto> &all) { all.removeIf([&](const DayPhoto &photo) { return photo.id == photos[2].id; }); });
    settle();
    EXPECT_TRUE(m_dialog->selection().isEmpty());
    EXPECT_EQ(m_dialog->grid()->tiles().size(), 2);
    EXPECT_TRUE(shown(u"event-photos-close"_s));
}

} // namespace
} // namespace velto
