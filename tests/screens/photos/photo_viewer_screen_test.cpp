#include "data/database/storage_error.h"
#include "data/sync_exception.h"
#include "photo_screen_fixture.h"
#include "screens/photos/link_event_dialog.h"
#include "screens/photos/photo_viewer_screen.h"
#include "screens/photos/zoomable_photo.h"
#include "support/gui/awaited.h"
#include "support/long_texts.h"
#include "support/settle.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"
#include "widgets/dialogs/alert_dialog.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/open_route.h"
#include "widgets/frame/page.h"
#include "widgets/pager/horizontal_pager.h"
#include "widgets/text_view.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const QDate kDay(2025, 5, 5);

class PhotoViewerTest : public test::PhotoScreenTest
{
protected:
    // Pushes the viewer at the photo; the page's end lands in the returned value.
    test::Awaited<NoResult> open(const QString &photoId)
    {
        const QString folder = photoFolder();
        state::Container *container = m_container.get();
        test::Awaited<NoResult> awaited(pushPage(
            m_page, [container, folder, photoId] { return new PhotoViewerScreen(*container, kDay, photoId, folder); }));
        settle();
        m_viewer = m_window->findChild<PhotoViewerScreen *>();
        EXPECT_NE(m_viewer, nullptr);
        return awaited;
    }

    [[nodiscard]] QList<DayPhoto> storeDayPhotos(int count)
    {
        QList<DayPhoto> photos;
        for (int i = 0; i < count; ++i)
            photos.append(storePhoto(kDay, std::nullopt, QDateTime(kDay, QTime(9 + i, 5))));
        return photos;
    }

    [[nodiscard]] QString text(const QString &key) const
    {
        const auto *view = test::findByKey<TextView>(m_viewer, key);
        return view == nullptr || view->isHidden() ? QString() : view->text();
    }

    void removeStored(const QString &id)
    {
        m_memory.store->photos().update([&id](QList<DayPhoto> &photos) {
            photos.removeIf([&id](const DayPhoto &photo) { return photo.id == id; });
        });
        settle();
    }

    // Deletes the shown photo through the delete button and its question.
    void deleteShown()
    {
        m_pointer.tap(test::findByKey(m_viewer, u"viewer-delete"_s));
        settle();
        auto *question = test::findByKey<AlertDialog>(m_window.get(), u"confirm-delete-photo"_s);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->title()->text(), u"사진을 삭제할까요?"_s);
        m_pointer.tap(question->buttons().at(1));
        settle();
    }

    PhotoViewerScreen *m_viewer = nullptr;
};

TEST_F(PhotoViewerTest, PagesThroughTheDaysPhotosFromTheChosenOne)
{
    const QList<DayPhoto> photos = storeDayPhotos(5);
    storePhoto(kDay.addDays(1));
    auto awaited = open(photos[2].id);
    EXPECT_EQ(text(u"viewer-day"_s), u"5월 5일 월요일"_s);
    EXPECT_EQ(text(u"viewer-counter"_s), u"3 / 5"_s);
    EXPECT_EQ(text(u"viewer-time"_s), u"오전 11:05"_s);

    m_viewer->pager()->setCurrentIndex(3, false);
    settle();
    EXPECT_EQ(text(u"viewer-counter"_s), u"4 / 5"_s);
    QTest::keyClick(m_viewer, Qt::Key_Left);
    settle();
    EXPECT_EQ(text(u"viewer-counter"_s), u"3 / 5"_s);

    // The page shows the full-size file, not the thumbnail.
    auto *page = test::findByKey<ZoomablePhoto>(m_viewer, u"viewer-page-"_s + photos[2].id);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(settleUntil([page] { return page->isLoaded(); }));
    EXPECT_FALSE(page->isUnreadable());
    page->zoomAt(12, page->rect().center());
    EXPECT_EQ(page->zoom(), ZoomablePhoto::maxZoom);

    QTest::keyClick(m_viewer, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(awaited.hasEnded());
}

TEST_F(PhotoViewerTest, AnUnknownPhotoOpensTheFirstAndAPhotoWithoutTakenTimeShowsItsCreation)
{
    const DayPhoto first = storePhoto(kDay);
    storePhoto(kDay, std::nullopt, QDateTime(kDay, QTime(20, 30)));
    auto awaited = open(u"no-such-photo"_s);
    EXPECT_EQ(text(u"viewer-counter"_s), u"1 / 2"_s);
    EXPECT_EQ(first.takenAt, std::nullopt);
    EXPECT_EQ(text(u"viewer-time"_s), u"오후 2:30"_s) << "the creation time, the fixture's now";
}

TEST_F(PhotoViewerTest, DeletingTheLastShownPhotoShowsTheNewLastOne)
{
    const QList<DayPhoto> photos = storeDayPhotos(5);
    auto awaited = open(photos[4].id);
    deleteShown();
    EXPECT_EQ(storedPhotos().size(), 4);
    EXPECT_EQ(text(u"viewer-counter"_s), u"4 / 4"_s);
    EXPECT_EQ(m_viewer->currentIndex(), 3);
    EXPECT_FALSE(awaited.hasEnded());

    // Removed elsewhere, the counter follows too.
    removeStored(photos[0].id);
    EXPECT_EQ(text(u"viewer-counter"_s), u"3 / 3"_s);
}

TEST_F(PhotoViewerTest, DeletingTheOnlyPhotoClosesTheViewerOnce)
{
    const QList<DayPhoto> photos = storeDayPhotos(1);
    // A page under it, which a second close would take away.
    test::Awaited<NoResult> under(pushPage(m_page, [] { return new Page; }));
    settle();
    const int depth = m_navigator->depth();
    auto awaited = open(photos[0].id);
    EXPECT_EQ(m_navigator->depth(), depth + 1);
    deleteShown();
    EXPECT_TRUE(storedPhotos().isEmpty());
    EXPECT_TRUE(awaited.hasEnded());
    EXPECT_EQ(m_navigator->depth(), depth);
    EXPECT_FALSE(under.hasEnded());
}

// The local store cannot take the change: the message bar says so, and the photo stays.
TEST_F(PhotoViewerTest, AStorageFailureOfADeletionIsTold)
{
    const QList<DayPhoto> photos = storeDayPhotos(2);
    auto awaited = open(photos[0].id);
    m_memory.store->setWriteFailure(std::make_exception_ptr(StorageError(SQLITE_FULL, u"database or disk is full"_s)));
    deleteShown();
    EXPECT_EQ(messageText(), u"저장하지 못했어요. 저장 공간을 확인해 주세요"_s);
    m_memory.store->setWriteFailure({});
    EXPECT_EQ(storedPhotos().size(), 2);
    EXPECT_FALSE(awaited.hasEnded());
}

TEST_F(PhotoViewerTest, LinksTheShownPhotoToAnEventOfTheDayOrUnlinksIt)
{
    const Event walk = test::plainEvent(u"산책"_s, QDateTime(kDay, QTime(10, 0)));
    const Event elsewhere = test::plainEvent(u"다른 날"_s, QDateTime(kDay.addDays(3), QTime(10, 0)));
    storeEvent(walk);
    storeEvent(elsewhere);
    const QList<DayPhoto> photos = storeDayPhotos(1);
    auto awaited = open(photos[0].id);
    EXPECT_EQ(text(u"viewer-linked"_s), QString());

    m_pointer.tap(test::findByKey(m_viewer, u"viewer-link"_s));
    settle();
    auto *dialog = m_window->findChild<LinkEventDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->findChildren<QWidget *>(u"link-event-"_s + elsewhere.id).isEmpty());
    EXPECT_TRUE(dialog->findChildren<QWidget *>(u"link-event-unlink"_s).isEmpty());
    m_pointer.tap(test::findByKey(dialog, u"link-event-"_s + walk.id));
    settle();
    EXPECT_EQ(storedPhotos().front().eventId, walk.id);
    EXPECT_EQ(text(u"viewer-linked"_s), u"연결된 일정 · 산책"_s);

    // The event gone: no line, but the dialog still offers to unlink.
    test::waitForTask(m_memory.events.delete_(walk.id));
    settle();
    EXPECT_EQ(text(u"viewer-linked"_s), QString());
    m_pointer.tap(test::findByKey(m_viewer, u"viewer-link"_s));
    settle();
    dialog = m_window->findChild<LinkEventDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(test::findByKey(dialog, u"link-event-none"_s), nullptr);
    m_pointer.tap(test::findByKey(dialog, u"link-event-unlink"_s));
    settle();
    EXPECT_EQ(storedPhotos().front().eventId, std::nullopt);
}

TEST_F(PhotoViewerTest, ALongTitleIsCutWithItsWholeTextInTheTooltip)
{
    Event meeting = test::plainEvent(test::longTexts::title, QDateTime(kDay, QTime(10, 0)));
    storeEvent(meeting);
    const DayPhoto photo = storePhoto(kDay, meeting.id, QDateTime(kDay, QTime(9, 5)));
    resizeWindow({400, 800});
    auto awaited = open(photo.id);
    const auto *linked = test::findByKey<TextView>(m_viewer, u"viewer-linked"_s);
    ASSERT_NE(linked, nullptr);
    EXPECT_TRUE(linked->isCut());
    EXPECT_EQ(linked->toolTip(), u"연결된 일정 · "_s + test::longTexts::title);

    m_pointer.tap(test::findByKey(m_viewer, u"viewer-link"_s));
    settle();
    QWidget *option = test::findByKey(m_window.get(), u"link-event-"_s + meeting.id);
    ASSERT_NE(option, nullptr);
    const auto *label = option->findChild<TextView *>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isCut());
    EXPECT_EQ(label->toolTip(), test::longTexts::title);
    EXPECT_LE(label->geometry().right(), option->width()) << "inside its row";
}

TEST_F(PhotoViewerTest, SharingHandsOverTheFullSizeFileAndSaysWhenItCannot)
{
    const QList<DayPhoto> photos = storeDayPhotos(2);
    auto awaited = open(photos[1].id);
    m_pointer.tap(test::findByKey(m_viewer, u"viewer-share"_s));
    settle();
    EXPECT_EQ(m_sharer->shared, QStringList{QDir(photoFolder()).filePath(photos[1].fileName)});
    // No share sheet on this desktop: the picture is on the clipboard, and nothing else happened.
    EXPECT_EQ(messageText(), u"사진을 복사했어요. 보낼 곳에 붙여 넣어 주세요"_s);

    m_sharer->fails = true;
    m_pointer.tap(test::findByKey(m_viewer, u"viewer-share"_s));
    settle();
    EXPECT_EQ(messageText(), u"사진을 공유하지 못했어요"_s);
    advance(std::chrono::milliseconds(3900));
    EXPECT_EQ(messageText(), u"사진을 공유하지 못했어요"_s);
    advance(std::chrono::milliseconds(200));
    EXPECT_EQ(messageText(), QString());
}

TEST_F(PhotoViewerTest, AMissingFileShowsTheBrokenPictureAndTheRestStillWorks)
{
    const QList<DayPhoto> photos = storeDayPhotos(1);
    QFile::remove(QDir(photoFolder()).filePath(photos[0].fileName));
    auto awaited = open(photos[0].id);
    auto *page = test::findByKey<ZoomablePhoto>(m_viewer, u"viewer-page-"_s + photos[0].id);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(settleUntil([page] { return page->isLoaded(); }));
    EXPECT_TRUE(page->isUnreadable());
    deleteShown();
    EXPECT_TRUE(awaited.hasEnded());
}

} // namespace
} // namespace velto
