/*
 * Shows one day's photos and note over an in-memory store and checks the tiles, the selection, the
 * viewer and the saving of the note. Tests mostly store their records first, call showView(), act
 * on the view and then read the store back. Stored changes reach the view after settle(), and a
 * note reaches the store when its field loses focus or the view is destroyed. Pixel positions rest
 * on the default width of 418 px.
 */
#include "photo_screen_fixture.h"
#include "screens/photos/add_photo_tile.h"
#include "screens/photos/day_note_card.h"
#include "screens/photos/day_photo_tile.h"
#include "screens/photos/day_photos_view.h"
#include "screens/photos/photo_viewer_screen.h"
#include "support/settle.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"
#include "theme/theme_scope.h"
#include "widgets/dialogs/alert_dialog.h"
#include "widgets/frame/page.h"
#include "widgets/lists/keyed_grid.h"
#include "widgets/photo/cover_picture.h"
#include "widgets/text_view.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const QDate kDay(2025, 5, 5);

class DayPhotosViewTest : public test::PhotoScreenTest
{
protected:
    // Returns once no tile is still loading its picture, so tests can check pictures and positions
    // at once. A day without photos passes the wait directly, since all_of is true for an empty
    // list. The wait is an EXPECT because a fatal assertion cannot stand in a function that
    // returns a reference.
    DayPhotosView &showView(int width = 418)
    {
        m_view = new DayPhotosView(*m_container, kDay, [this] { ++m_adds; });
        auto *column = new QVBoxLayout(m_page->body());
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(m_view, 0, Qt::AlignTop | Qt::AlignLeft);
        m_view->setFixedWidth(width);
        settle();
        EXPECT_TRUE(settleUntil([this] {
            const auto tiles = m_view->findChildren<DayPhotoTile *>();
            return std::all_of(tiles.begin(), tiles.end(), [](const DayPhotoTile *tile) {
                return tile->picture()->state() != CoverPicture::State::loading;
            });
        }));
        return *m_view;
    }

    [[nodiscard]] DayPhotoTile *tile(const DayPhoto &photo) const
    {
        return test::findByKey<DayPhotoTile>(m_view, u"photo-"_s + photo.id);
    }
    [[nodiscard]] QList<DayNote> storedNotes() const
    {
        // The cast is needed because this method is const and watchAll() is not; only the first
        // list it gives is read.
        return test::waitForTask(firstList(const_cast<test::InMemoryNoteRepository &>(m_memory.notes).watchAll()));
    }
    // Types into the note field and leaves it.
    void writeNote(const QString &text)
    {
        QLineEdit *field = m_view->noteCard()->field();
        field->setFocus();
        // Selecting everything makes the new text replace the old. An empty text types nothing, so
        // Backspace has to delete the selection instead.
        field->selectAll();
        typeText(field, text);
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        // Losing the focus is what makes the card save, so without this the store would stay as it
        // was.
        field->clearFocus();
        settle();
    }

    DayPhotosView *m_view = nullptr;
    int m_adds = 0;
};

TEST_F(DayPhotosViewTest, ADayWithoutPhotosShowsTheAddTileBesideAnInvitation)
{
    showView();
    auto *add = test::findByKey<AddPhotoTile>(m_view, u"add-photo-tile"_s);
    auto *empty = test::findByKey<TextView>(m_view, u"day-photos-empty"_s);
    ASSERT_NE(add, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->text(), u"이날의 사진을 담아 보세요"_s);
    EXPECT_EQ(add->size(), QSize(100, 100));
    // The vertical centres are compared, not the tops, because the tile and the text differ in
    // height; 1 px is allowed for the halving of odd heights.
    EXPECT_NEAR(add->mapTo(m_view, QPoint(0, add->height() / 2)).y(),
                empty->mapTo(m_view, QPoint(0, empty->height() / 2)).y(), 1)
        << "one row";
    EXPECT_EQ(add->accessibleName(), u"사진 담기"_s);
    m_pointer.tap(add);
    EXPECT_EQ(m_adds, 1);
}

TEST_F(DayPhotosViewTest, TilesFlowFourToARowAfterTheAddTile)
{
    // The photos are taken at 13:00, 14:00 and so on to 17:00, so photos[1] is the one whose name
    // must say 2:00 in the afternoon.
    QList<DayPhoto> photos;
    for (int i = 0; i < 5; ++i)
        photos.append(storePhoto(kDay, std::nullopt, QDateTime(kDay, QTime(13 + i, 0))));
    // Belongs to the day before and must not be counted: the grid holds five photos and the add
    // tile, six in all.
    storePhoto(kDay.addDays(-1));
    // 418 px hold four tiles of 100 px and three gaps of 6 px. The fourth column therefore starts
    // at 3 × 106 = 318 and the second row at 106.
    showView(418);
    EXPECT_EQ(m_view->grid()->tiles().size(), 6);
    EXPECT_EQ(tile(photos[0])->size(), QSize(100, 100));
    // The fourth tile of the first row is the third photo.
    EXPECT_EQ(tile(photos[2])->geometry().topLeft(), QPoint(318, 0));
    EXPECT_EQ(tile(photos[3])->geometry().topLeft(), QPoint(0, 106));
    EXPECT_EQ(tile(photos[0])->picture()->state(), CoverPicture::State::shown);
    // The tile shows the file whose name has "t_" before the photo's own file name, not the
    // photo's file itself.
    EXPECT_TRUE(tile(photos[0])->picture()->sourcePath().endsWith(u"/t_"_s + photos[0].fileName));
    EXPECT_EQ(test::findByKey<QWidget>(tile(photos[1]), u"time-tag"_s)->isVisible(), true);
    EXPECT_EQ(tile(photos[1])->accessibleName(), u"사진 오후 2:00"_s);
}

TEST_F(DayPhotosViewTest, TheAddTileStaysWhenTheDaysLastPhotoGoes)
{
    const DayPhoto photo = storePhoto(kDay);
    showView();
    // Changes the store directly, so the view has to notice a removal it did not ask for.
    m_memory.store->photos().update([](QList<DayPhoto> &photos) { photos.clear(); });
    settle();
    auto *add = test::findByKey<AddPhotoTile>(m_view, u"add-photo-tile"_s);
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isVisible());
    EXPECT_TRUE(test::findByKey(m_view, u"day-photos-empty"_s)->isVisible());
    EXPECT_TRUE(m_view->findChildren<QWidget *>(u"photo-"_s + photo.id).isEmpty());
}

TEST_F(DayPhotosViewTest, TheLinkDotTakesTheEventsThemeColour)
{
    const EventTheme theme{.id = u"theme-1"_s, .name = u"운동"_s, .colorValue = 0xFF2E7D32};
    storeTheme(theme);
    Event themed = test::plainEvent(u"달리기"_s, QDateTime(kDay, QTime(7, 0)));
    themed.themeId = theme.id;
    const Event plain = test::plainEvent(u"산책"_s, QDateTime(kDay, QTime(9, 0)));
    storeEvent(themed);
    storeEvent(plain);
    const DayPhoto toThemed = storePhoto(kDay, themed.id);
    const DayPhoto toPlain = storePhoto(kDay, plain.id);
    // No event with this id is stored, so the photo has a link that leads nowhere and must look
    // like an unlinked one.
    const DayPhoto toGone = storePhoto(kDay, u"deleted-event"_s);
    const DayPhoto unlinked = storePhoto(kDay);
    showView();
    // Gives null both when the dot is missing and when it is hidden, so the checks for "no dot"
    // accept either.
    const auto dot = [this](const DayPhoto &photo) -> QWidget * {
        const QList<QWidget *> found = tile(photo)->findChildren<QWidget *>(u"link-dot"_s);
        return found.size() == 1 && found.front()->isVisible() ? found.front() : nullptr;
    };
    ASSERT_NE(dot(toThemed), nullptr);
    ASSERT_NE(dot(toPlain), nullptr);
    EXPECT_EQ(dot(toGone), nullptr);
    EXPECT_EQ(dot(unlinked), nullptr);
    const QImage picture = m_window->grab().toImage();
    const auto centreOf = [&](QWidget *widget) {
        return picture.pixelColor(widget->mapTo(m_window.get(), widget->rect().center()));
    };
    EXPECT_EQ(centreOf(dot(toThemed)), theme.colorFor(Brightness::light));
    // An event without a theme takes the secondary accent of the view's own theme.
    EXPECT_EQ(centreOf(dot(toPlain)), velto(m_view).secondaryAccent);
}

TEST_F(DayPhotosViewTest, ALongPressStartsASelectionThatIsDeletedAfterAsking)
{
    const QList<DayPhoto> photos{storePhoto(kDay), storePhoto(kDay), storePhoto(kDay)};
    showView();
    longPress(tile(photos[0]));
    EXPECT_EQ(m_view->selection().size(), 1);
    EXPECT_EQ(test::findByKey<TextView>(m_view, u"day-photos-select-count"_s)->text(), u"1장 선택됨"_s);
    // A tap now selects instead of opening the viewer.
    m_pointer.tap(tile(photos[1]));
    settle();
    EXPECT_EQ(m_view->selection().size(), 2);
    EXPECT_EQ(m_window->findChild<PhotoViewerScreen *>(), nullptr);
    EXPECT_TRUE(tile(photos[1])->isSelected());

    m_pointer.tap(test::findByKey(m_view, u"day-photos-delete"_s));
    settle();
    auto *question = test::findByKey<AlertDialog>(m_window.get(), u"confirm-delete-day-photos"_s);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title()->text(), u"사진 2장을 삭제할까요?"_s);
    EXPECT_EQ(question->text()->text(), u"이 날짜에서 사진이 지워져요."_s);
    // The second button is the one that confirms, so this index depends on the order of the
    // dialog's buttons.
    m_pointer.tap(question->buttons().at(1));
    // The files go on the store's own thread, one photo after another.
    ASSERT_TRUE(settleUntil([this] { return m_view->selection().isEmpty(); }));
    const QList<DayPhoto> left = storedPhotos();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.front().id, photos[2].id);
    // The count is hidden but still exists, so it can be looked up without a null check.
    EXPECT_FALSE(test::findByKey(m_view, u"day-photos-select-count"_s)->isVisible());
}

TEST_F(DayPhotosViewTest, ATapOpensTheViewerAtThatPhoto)
{
    const QList<DayPhoto> photos{storePhoto(kDay), storePhoto(kDay)};
    showView();
    m_pointer.tap(tile(photos[1]));
    settle();
    auto *viewer = m_window->findChild<PhotoViewerScreen *>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->currentIndex(), 1);
}

TEST_F(DayPhotosViewTest, TheNoteIsSavedTrimmedWhenTheFieldIsLeft)
{
    showView();
    QLineEdit *field = m_view->noteCard()->field();
    EXPECT_EQ(field->placeholderText(), u"오늘을 한 줄로 남겨요"_s);
    field->setFocus();
    typeText(field, QString(51, u'가'));
    EXPECT_EQ(field->text().size(), 50) << "the 51st character is refused";

    // The spaces around the word must not reach the store. Typing replaces the 50 characters left
    // in the field by the check above.
    writeNote(u"  맑음  "_s);
    QList<DayNote> notes = storedNotes();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.front().text, u"맑음"_s);
    EXPECT_EQ(notes.front().day, kDay);

    // Leaving again without a change saves nothing.
    test::waitForTask(m_memory.notes.save(DayNote{.day = kDay, .text = u"맑음"_s, .updatedAt = {}}));
    settle();
    field->setFocus();
    field->clearFocus();
    settle();
    // The note was stored by hand with a null time, which serves as a marker: it is still there
    // only if leaving the field did not save over it.
    EXPECT_EQ(storedNotes().front().updatedAt, QDateTime()) << "not written again";

    writeNote({});
    EXPECT_TRUE(storedNotes().isEmpty()) << "an empty note deletes the day's note";
}

TEST_F(DayPhotosViewTest, AnotherDayBringsItsOwnNoteAndEmptiesTheSelection)
{
    test::waitForTask(m_memory.notes.save(DayNote{.day = kDay.addDays(1), .text = u"비"_s}));
    const DayPhoto photo = storePhoto(kDay);
    showView();
    longPress(tile(photo));
    EXPECT_EQ(m_view->selection().size(), 1);
    EXPECT_EQ(m_view->noteCard()->objectName(), u"note-2025-05-05"_s);

    // The same view moves to another day. Its selection belonged to the old day's photos and must
    // go, and the note card's object name must follow the date.
    m_view->setDay(kDay.addDays(1));
    settle();
    EXPECT_TRUE(m_view->selection().isEmpty());
    EXPECT_EQ(m_view->noteCard()->objectName(), u"note-2025-05-06"_s);
    EXPECT_EQ(m_view->noteCard()->field()->text(), u"비"_s);

    // An edit made elsewhere shows at once while the field is not being typed in.
    test::waitForTask(m_memory.notes.save(DayNote{.day = kDay.addDays(1), .text = u"눈"_s}));
    settle();
    EXPECT_EQ(m_view->noteCard()->field()->text(), u"눈"_s);
}

TEST_F(DayPhotosViewTest, ANoteLongerThanItsFieldReadsFromItsStart)
{
    const QString note = u"아침에 한강을 따라 걷고 돌아오는 길에 빵집에 들러 식빵과 우유를 샀다"_s;
    test::waitForTask(m_memory.notes.save(DayNote{.day = kDay, .text = note}));
    showView(300);
    QLineEdit *field = m_view->noteCard()->field();
    ASSERT_EQ(field->text(), note);
    // Makes sure of the premise: in a field wide enough for the whole note, the cursor's place
    // would say nothing about which part can be read.
    ASSERT_GT(field->fontMetrics().horizontalAdvance(note), field->width()) << "longer than the field";
    // QLineEdit scrolls to keep its cursor visible, and setting a text puts the cursor at the end.
    // Unless it is moved back to 0, a long note would show its last words.
    EXPECT_EQ(field->cursorPosition(), 0);
}

TEST_F(DayPhotosViewTest, TheNoteTypedIsSavedWhenTheViewGoesAway)
{
    showView();
    QLineEdit *field = m_view->noteCard()->field();
    field->setFocus();
    typeText(field, u"소풍"_s);
    // The field still has the focus and was never left, so the save has to come from the
    // destruction of the view. The pointer is cleared next because the fixture's helpers use it.
    delete m_view;
    m_view = nullptr;
    settle();
    const QList<DayNote> notes = storedNotes();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.front().text, u"소풍"_s);
}

} // namespace
} // namespace velto
