#include "photo_screen_fixture.h"
#include "screens/photos/day_note_card.h"
#include "screens/photos/day_photos_view.h"
#include "screens/photos/event_photos_dialog.h"
#include "screens/photos/photo_attach_sheet.h"
#include "screens/photos/photo_viewer_screen.h"
#include "screens/photos/zoomable_photo.h"
#include "support/gui/awaited.h"
#include "support/gui/render_look.h"
#include "support/long_texts.h"
#include "support/settle.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"
#include "widgets/frame/open_route.h"
#include "widgets/frame/page.h"
#include "widgets/photo/cover_picture.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const QDate kDay(2025, 5, 5);
const QString kEvent = u"event-walk"_s;

// Colours for seeded pictures, so that each tile reads apart from its neighbours.
const QList<QColor> kPalette{QColor(0xd9, 0x8c, 0x5f), QColor(0x4f, 0x7a, 0x9c), QColor(0x7c, 0xa9, 0x82),
                             QColor(0xc9, 0xa2, 0x27), QColor(0x9b, 0x6b, 0xb0), QColor(0xe0, 0x6c, 0x75)};

// The photo views drawn with seeded pictures, light and dark, wide and narrow, into the build's
// renders folder for a person to look at: "photos-<view>-<size>-<look>.png".
class PhotoViewsRender : public test::PhotoScreenTest
{
protected:
    using Open = std::function<void()>;

    void SetUp() override
    {
        const Event walk{.id = kEvent,
                         .title = u"한강 산책"_s,
                         .startAt = QDateTime(kDay, QTime(10, 0)),
                         .endAt = QDateTime(kDay, QTime(11, 0))};
        storeEvent(walk);
    }

    // Draws what `open` shows in every look and size, waiting for the pictures, then takes it down.
    void render(const QString &view, const Open &open)
    {
        test::saveRenders(u"photos-"_s + view, [&](const test::RenderLook &look) {
            useTheme(look.theme());
            resizeWindow(look.size);
            open();
            EXPECT_TRUE(settleUntil([this] { return picturesReady(); }));
            settle();
            const QImage picture = m_window->grab().toImage();
            closeAll();
            return picture;
        });
    }

    [[nodiscard]] bool picturesReady() const
    {
        const QList<CoverPicture *> covers = m_window->findChildren<CoverPicture *>();
        const QList<ZoomablePhoto *> pages = m_window->findChildren<ZoomablePhoto *>();
        return std::none_of(covers.begin(), covers.end(),
                            [](const CoverPicture *cover) { return cover->state() == CoverPicture::State::loading; }) &&
               std::all_of(pages.begin(), pages.end(), [](const ZoomablePhoto *page) { return page->isLoaded(); });
    }

    void closeAll()
    {
        while (m_navigator->canPop())
            m_navigator->close(m_navigator->top(), {});
        settle();
        delete m_page->body()->layout();
        qDeleteAll(m_page->body()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
        settle();
    }

    void seedDay(int count, const std::optional<QString> &eventId = std::nullopt)
    {
        for (int i = 0; i < count; ++i)
            storePhoto(kDay, eventId, QDateTime(kDay, QTime(9 + i, 10 * i)), kPalette.at(i % kPalette.size()));
    }
};

TEST_F(PhotoViewsRender, AttachSheetWithPicksAndTheLimitMessage)
{
    seedDay(2, kEvent);
    QStringList pictures;
    for (int i = 0; i < 5; ++i)
        pictures.append(picture(u"pick-%1.jpg"_s.arg(i), std::nullopt, kPalette.at((i + 2) % kPalette.size())));
    render(u"attach-sheet"_s, [&] {
        (void)test::Awaited<AttachOutcome>(showPhotoAttachSheet(m_page, *m_container, kDay, kEvent));
        settle();
        m_picker->next = pictures;
        m_pointer.tap(test::findByKey(m_window.get(), u"photo-attach-library"_s));
        EXPECT_TRUE(settleUntil([this] { return m_window->findChild<PhotoAttachSheet *>()->picked().size() == 2; }));
    });
    // Without an event, four picks and nothing to say.
    render(u"attach-sheet-day"_s, [&] {
        (void)test::Awaited<AttachOutcome>(showPhotoAttachSheet(m_page, *m_container, kDay, std::nullopt));
        settle();
        m_picker->next = pictures.mid(0, 4);
        m_pointer.tap(test::findByKey(m_window.get(), u"photo-attach-library"_s));
        EXPECT_TRUE(settleUntil([this] { return m_window->findChild<PhotoAttachSheet *>()->picked().size() == 4; }));
    });
}

TEST_F(PhotoViewsRender, EventPhotosDialogWithThreeAndTwelvePhotos)
{
    seedDay(3, kEvent);
    const auto open = [this] {
        (void)showEventPhotosDialog(
            m_page, *m_container, photoFolder(), kEvent, u"한강 산책"_s, [] {}, [](const DayPhoto &) {});
        settle();
    };
    render(u"event-photos-3"_s, open);
    seedDay(9, kEvent);
    render(u"event-photos-12"_s, open);
}

TEST_F(PhotoViewsRender, Viewer)
{
    seedDay(4, kEvent);
    const QList<DayPhoto> photos = storedPhotos();
    render(u"viewer"_s, [&] {
        const QString folder = photoFolder();
        state::Container *container = m_container.get();
        const QString id = photos.at(1).id;
        (void)pushPage(m_page, [container, folder, id] { return new PhotoViewerScreen(*container, kDay, id, folder); });
        settle();
    });
}

// An entry with a long title: its photos' dialog, the viewer's linked line and the link dialog
// with a second entry whose title has no space.
TEST_F(PhotoViewsRender, TheLongestTexts)
{
    namespace longTexts = test::longTexts;
    storeEvent({.id = kEvent,
                .title = longTexts::title,
                .startAt = QDateTime(kDay, QTime(10, 0)),
                .endAt = QDateTime(kDay, QTime(11, 0))});
    storeEvent({.id = u"event-address"_s,
                .title = longTexts::unbrokenTitle,
                .startAt = QDateTime(kDay, QTime(13, 0)),
                .endAt = QDateTime(kDay, QTime(14, 0))});
    seedDay(3, kEvent);
    render(u"event-photos-long"_s, [this] {
        (void)showEventPhotosDialog(
            m_page, *m_container, photoFolder(), kEvent, longTexts::title, [] {}, [](const DayPhoto &) {});
        settle();
    });
    const QString id = storedPhotos().front().id;
    const auto openViewer = [this, id] {
        const QString folder = photoFolder();
        state::Container *container = m_container.get();
        (void)pushPage(m_page, [container, folder, id] { return new PhotoViewerScreen(*container, kDay, id, folder); });
        settle();
    };
    render(u"viewer-long"_s, openViewer);
    render(u"link-dialog-long"_s, [&] {
        openViewer();
        m_pointer.tap(test::findByKey(m_window.get(), u"viewer-link"_s));
        settle();
    });
    test::waitForTask(
        m_memory.notes.save(DayNote{.day = kDay, .text = longTexts::dayMemo().left(DayNoteCard::maxLength)}));
    settle();
    render(u"day-photos-long"_s, [&] {
        auto *view = new DayPhotosView(*m_container, kDay, [] {});
        auto *column = new QVBoxLayout(m_page->body());
        column->setContentsMargins(20, 20, 20, 20);
        column->addWidget(view, 0, Qt::AlignTop);
        settle();
    });
}

TEST_F(PhotoViewsRender, DayPhotosView)
{
    seedDay(6);
    test::waitForTask(m_memory.notes.save(DayNote{.day = kDay, .text = u"바람이 좋았던 날"_s}));
    settle();
    render(u"day-photos"_s, [&] {
        auto *view = new DayPhotosView(*m_container, kDay, [] {});
        auto *column = new QVBoxLayout(m_page->body());
        column->setContentsMargins(20, 20, 20, 20);
        column->addWidget(view, 0, Qt::AlignTop);
        settle();
    });
}

} // namespace
} // namespace velto
