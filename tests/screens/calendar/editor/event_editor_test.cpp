/*
 * Checks the event editor from opening to closing: what it refuses, stores and deletes, what it
 * says when a write fails, and how its colour row and date card are laid out. Most tests run over
 * a store in memory, where a write failure can be planted. A second fixture uses a real local
 * store, to meet a full disk and to check that the calendar's list is current when the editor
 * goes. In both, showEventEditor returns a task that ends with the editor, and a small coroutine
 * around it turns that end into a flag or a snapshot the test can read.
 */
#include "calendar_sheet_fixture.h"
#include "data/database/storage_error.h"
#include "data/sync_exception.h"
#include "models/local_time.h"
#include "screens/calendar/editor/event_editor.h"
#include "support/full_disk.h"
#include "support/gui/animation_clock.h"
#include "support/gui/local_store_fixture.h"
#include "support/long_texts.h"
#include "support/wait_for_task.h"
#include "widgets/dialogs/alert_dialog.h"
#include "widgets/scroll/overlay_scroll_bar.h"
#include "widgets/text_view.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

const QDate kDay(2025, 3, 12);

class EventEditorTest : public test::CalendarSheetTest
{
protected:
    void open(std::optional<Event> event = std::nullopt)
    {
        // Each opening gets a flag of its own, so the coroutine of an earlier editor cannot mark
        // this one as closed.
        m_closed = std::make_shared<bool>(false);
        (void)keep(showEventEditor(m_page, kDay, std::move(event)), m_closed);
        settle();
        m_editor = m_window->findChild<EventEditor *>();
    }

    // Waits for the editor to end and then raises the flag. It is static and takes both arguments
    // by value, so the coroutine's frame owns all it needs after the caller has moved on.
    [[nodiscard]] static QCoro::Task<> keep(QCoro::Task<std::optional<EditorEnd>> editor, std::shared_ptr<bool> closed)
    {
        co_await std::move(editor);
        *closed = true;
    }

    void title(const QString &text)
    {
        test::findByKey<QLineEdit>(m_window.get(), u"editor-title"_s)->setText(text);
        settle();
    }

    // Reads the rows straight from the store, so it shows what was really written and not what the
    // screen believes.
    [[nodiscard]] QList<Event> stored() const { return m_memory.store->events().rows(); }

    // The editor of the latest open(). Once that editor has closed, only m_closed may be asked.
    EventEditor *m_editor = nullptr;
    std::shared_ptr<bool> m_closed;
};

TEST_F(EventEditorTest, ABlankTitleIsRefusedUntilTheTitleChanges)
{
    open();
    title(u"  "_s);
    tap(test::findByKey(m_window.get(), u"editor-save"_s));
    auto *error = test::findByKey<TextView>(m_window.get(), u"editor-title-error"_s);
    EXPECT_EQ(error->text(), u"제목을 입력해 주세요"_s);
    // Asks whether the label itself is shown within the editor, whatever the state of the window.
    EXPECT_TRUE(error->isVisibleTo(m_editor));
    EXPECT_FALSE(*m_closed);
    // The new title alone takes the error away, without another save; the store is still empty at
    // the end.
    title(u"산"_s);
    EXPECT_FALSE(error->isVisibleTo(m_editor));
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(EventEditorTest, AThemeNameTooLongForItsChoiceIsShownWholeAsItsTooltip)
{
    for (const QString &name : {u"쉼"_s, test::longTexts::themeName}) {
        test::waitForTask(m_container->read(themeRepositoryProvider)
                              ->save(EventTheme{.id = name, .name = name, .colorValue = 0xFF3F7CAC}));
    }
    // Opened once both themes are saved, so both choices are there to compare: one name that is
    // cut and one that fits.
    open();
    auto *longChoice = named(u"빛깔 "_s + test::longTexts::themeName);
    auto *shortChoice = named(u"빛깔 쉼"_s);
    ASSERT_NE(longChoice, nullptr);
    ASSERT_NE(shortChoice, nullptr);
    EXPECT_EQ(longChoice->toolTip(), test::longTexts::themeName);
    EXPECT_TRUE(shortChoice->toolTip().isEmpty());
}

TEST_F(EventEditorTest, ADoubleClickOnARepeatingNewEventStoresOneSeries)
{
    open();
    title(u"수영"_s);
    tap(named(u"반복 추가"_s));
    EXPECT_EQ(test::findByKey<TextView>(m_window.get(), u"editor-repeat-count"_s)->text(),
              u"처음 일정을 포함해 모두 14개의 일정이 만들어져요"_s);
    QWidget *save = test::findByKey(m_window.get(), u"editor-save"_s);
    // There is no settling between the two taps, so the second arrives before the first save has
    // been given time to finish.
    m_pointer.tap(save);
    m_pointer.tap(save);
    settle();
    EXPECT_TRUE(*m_closed);
    // The repeat as first offered makes 14 entries, counting the first. Saving twice would leave
    // 28.
    ASSERT_EQ(stored().size(), 14);
    const std::optional<QString> series = stored().front().seriesId;
    ASSERT_TRUE(series);
    // One shared id shows the rows form a single series and not a mix of two.
    for (const Event &copy : stored())
        EXPECT_EQ(copy.seriesId, series);
}

TEST_F(EventEditorTest, AFailedSaveKeepsTheSheetAndItsInputAndShowsTheMessage)
{
    open();
    title(u"독서"_s);
    // From here on writes to the store fail with this error, until it is taken back below.
    m_memory.store->setWriteFailure(std::make_exception_ptr(SyncException(u"저장하지 못했어요"_s)));
    tap(test::findByKey(m_window.get(), u"editor-save"_s));
    EXPECT_EQ(messageText(), u"저장하지 못했어요"_s);
    EXPECT_FALSE(*m_closed);
    // The busy state has to end along with the failed save, or the editor would not be ready for
    // another try.
    EXPECT_FALSE(m_editor->isBusy());
    // The same sheet now saves with nothing typed again. Exactly one row afterwards also shows
    // that the failed try left none behind.
    m_memory.store->setWriteFailure(nullptr);
    tap(test::findByKey(m_window.get(), u"editor-save"_s));
    EXPECT_TRUE(*m_closed);
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored().front().title, u"독서"_s);
    // No time was added in the editor, so the entry is stored as all-day.
    EXPECT_TRUE(stored().front().allDay);
}

// The local store's failure on a write is told in Korean like any other; the editor stays open
// with what was typed, for another try.
TEST_F(EventEditorTest, AStorageFailureIsToldAndTheInputStays)
{
    open();
    title(u"독서"_s);
    // The English text belongs to the error itself; what the user reads has to be the Korean
    // message instead.
    m_memory.store->setWriteFailure(std::make_exception_ptr(StorageError(SQLITE_IOERR_WRITE, u"disk I/O error"_s)));
    tap(test::findByKey(m_window.get(), u"editor-save"_s));
    EXPECT_EQ(messageText(), u"저장하지 못했어요. 저장 공간을 확인해 주세요"_s);
    EXPECT_FALSE(*m_closed);
    EXPECT_EQ(test::findByKey<QLineEdit>(m_window.get(), u"editor-title"_s)->text(), u"독서"_s);
}

// The program over its own local store in a temporary folder, as it runs without an account.
class EventEditorOnDiskTest : public test::LocalStoreScreenTest
{
protected:
    EventEditorOnDiskTest()
    {
        makeContainer();
        showPage();
        // The listener does nothing by itself. It is held until TearDown, so the event list stays
        // listened to while the tests read it.
        m_keep = m_container->listen(eventsProvider, [](const auto &) {});
        // The first list arrives some time after the listener is added, so a test starts only once
        // there is a value.
        EXPECT_TRUE(settleUntil([this] { return m_container->read(eventsProvider).hasValue(); }));
    }

    // The subscription is cancelled first, so no listener of this fixture remains when the base
    // class takes its things down.
    void TearDown() override
    {
        m_keep.cancel();
        LocalStoreScreenTest::TearDown();
    }

    state::Subscription m_keep;
};

TEST_F(EventEditorOnDiskTest, AFullDiskKeepsTheEditorOpenAndSaysWhy)
{
    // The coroutine below is a lambda without captures, called on the spot. Captures would live in
    // the lambda object, which is gone after that statement, while parameters are kept in the
    // coroutine's frame until the editor ends.
    auto closed = std::make_shared<bool>(false);
    (void)[](QCoro::Task<std::optional<EditorEnd>> editor, std::shared_ptr<bool> ended)->QCoro::Task<>
    {
        co_await std::move(editor);
        *ended = true;
    }
    (showEventEditor(m_page, kDay, std::nullopt), closed);
    settle();
    auto *field = find<QLineEdit>(u"editor-title"_s);
    ASSERT_NE(field, nullptr);
    field->setText(u"도서관"_s);
    {
        // The disk counts as full only as long as this object lives. The wait for the message is
        // inside the block too, so the write has failed before there is space again.
        const test::FullDisk full;
        m_pointer.tap(find(u"editor-save"_s));
        EXPECT_TRUE(settleUntil([this] { return !messageText().isEmpty(); }));
    }
    EXPECT_EQ(messageText(), u"저장하지 못했어요. 저장 공간을 확인해 주세요"_s);
    EXPECT_FALSE(*closed);
    EXPECT_EQ(field->text(), u"도서관"_s);

    // The same editor tries again with the text it kept, now that the block above has ended.
    m_pointer.tap(find(u"editor-save"_s));
    EXPECT_TRUE(settleUntil([&] { return *closed; }));
    EXPECT_TRUE(settleUntil([this] { return m_container->read(eventsProvider).latestOr({}).size() == 1; }));
}

// The editor goes in the repaint that shows its change, not in one before it: as it goes, the
// calendar's list already holds what it saved or deleted.
TEST_F(EventEditorOnDiskTest, TheEditorGoesOnceTheCalendarsListHoldsItsChange)
{
    using Held = std::optional<QList<Event>>;
    // Empty until the editor has ended, so having a value also serves as the sign that it closed.
    // An empty list inside still differs from no answer yet.
    const auto held = std::make_shared<Held>();
    const auto edit = [&](std::optional<Event> event) {
        // Cleared for each opening, or the wait after the second edit would be met by the first
        // one's answer.
        held->reset();
        (void)[](QCoro::Task<std::optional<EditorEnd>> editor, state::Container & container,
                 std::shared_ptr<Held> listed)
            ->QCoro::Task<>
        {
            // The list is read directly after the editor's end, with no settling in between, so a
            // list that catches up only later would be seen here as stale.
            co_await std::move(editor);
            *listed = container.read(eventsProvider).latestOr({});
        }
        (showEventEditor(m_page, kDay, std::move(event)), *m_container, held);
        settle();
    };

    edit(std::nullopt);
    find<QLineEdit>(u"editor-title"_s)->setText(u"도서관"_s);
    m_pointer.tap(find(u"editor-save"_s));
    ASSERT_TRUE(settleUntil([&] { return held->has_value(); }));
    ASSERT_EQ((*held)->size(), 1);
    EXPECT_EQ((*held)->front().title, u"도서관"_s);

    // The entry is copied into the parameter before edit clears held, so taking it from there is
    // fine.
    edit((*held)->front());
    m_pointer.tap(find(u"editor-delete"_s));
    settle();
    m_pointer.tap(find(u"delete-single"_s));
    ASSERT_TRUE(settleUntil([&] { return held->has_value(); }));
    EXPECT_TRUE((*held)->isEmpty());
}

TEST_F(EventEditorTest, DeletingASeriesMemberOffersItAloneOrTheWholeSeries)
{
    Event member{.id = u"m1"_s,
                 .title = u"수업"_s,
                 .startAt = dayStart(kDay),
                 .endAt = dayStart(kDay),
                 .allDay = true,
                 .seriesId = u"s1"_s};
    // A second member a week later with the same seriesId. The editor is not opened on it, so it
    // shows whether the whole series goes.
    Event other = member;
    other.id = u"m2"_s;
    other.startAt = other.endAt = dayStart(kDay.addDays(7));
    (void)[](EventRepository & events, QList<Event> all)->QCoro::Task<>
    {
        co_await events.saveAll(std::move(all));
    }
    (m_memory.events, {member, other});
    // The save above is not awaited, so it gets its time here, before the editor opens on one of
    // its entries.
    settle();
    open(member);
    EXPECT_EQ(m_window->findChildren<QWidget *>(u"editor-delete"_s).size(), 1);
    for (const QAbstractButton *button : m_window->findChildren<QAbstractButton *>())
        EXPECT_NE(button->text(), u"반복"_s) << "no repeat while editing";
    tap(test::findByKey(m_window.get(), u"editor-delete"_s));
    auto *dialog = m_window->findChild<AlertDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title()->text(), u"일정을 삭제할까요?"_s);
    EXPECT_EQ(dialog->text()->text(), u"\"수업\" 은(는) 반복해서 만든 일정이에요."_s);
    ASSERT_EQ(dialog->buttons().size(), 3U);
    tap(test::findByKey(m_window.get(), u"delete-series"_s));
    EXPECT_TRUE(*m_closed);
    // Empty means the other member went as well, although only m1 was open.
    EXPECT_TRUE(stored().isEmpty());
}

// Ten themes do not fit the editor's colour card: its row scrolls, with its bar along the card's
// bottom, clear of the card's rounded corners and taking no height of the row's.
TEST_F(EventEditorTest, TheColourRowScrollsUnderABarClearOfTheCardsCorners)
{
    // The themes are put straight into the store before the editor opens, so its row is built with
    // all ten.
    m_memory.store->themes().update([](QList<EventTheme> &rows) {
        for (int index = 0; index < 10; ++index)
            rows.append({.id = u"t%1"_s.arg(index),
                         .name = u"빛깔 %1"_s.arg(index),
                         .colorValue = 0xFF3F7CAC,
                         .sortOrder = index});
    });
    open();
    auto *row = test::findByKey<QAbstractScrollArea>(m_window.get(), u"editor-colors"_s);
    ASSERT_NE(row, nullptr);
    // A scroll area keeps its own bars as children even when they are not in use, so they are
    // checked for being hidden and not for being absent.
    for (const QScrollBar *qtBar : row->findChildren<QScrollBar *>())
        EXPECT_FALSE(qtBar->isVisible()) << "no grey bar of Qt's";
    // Equal heights mean the row gives up no strip for a bar; the bar lies over the content.
    EXPECT_EQ(row->viewport()->height(), row->height());
    const OverlayScrollBar *bar = OverlayScrollBar::of(row, Qt::Horizontal);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    const QWidget *card = row->parentWidget();
    // The bar's own coordinates belong to its parent, so it is mapped into the card before it is
    // measured against the card's corners.
    const QRect inCard(bar->mapTo(card, QPoint()), bar->size());
    // Written out here, so it has to be changed along with the card's radius. The bar must keep
    // this distance at both ends.
    constexpr int kCardRadius = 18;
    EXPECT_GE(inCard.left(), kCardRadius);
    EXPECT_LE(inCard.right(), card->width() - kCardRadius);
}

// A row that comes into the date card or leaves it opens or closes its room over the card's
// glide, while the row itself stands whole at once.
TEST_F(EventEditorTest, TheDateCardGlidesToTheHeightOfItsRows)
{
    // Takes over the animations' time, so the glide moves only as far as the test advances it.
    test::AnimationClock clock;
    open();
    // Switched on after open(), so the sheet's own opening is done without motion and only the
    // card glides.
    setReducedMotion(false);
    QWidget *card = test::findByKey(m_window.get(), u"editor-date-card"_s);
    ASSERT_NE(card, nullptr);
    const int closed = card->height();
    // Moves the animation time on and then measures; with 0ms it measures without moving anything.
    const auto heightAfter = [&clock, card](std::chrono::milliseconds span) {
        clock.advance(span);
        return card->height();
    };

    tap(named(u"기간 추가"_s));
    EXPECT_TRUE(test::findByKey(m_window.get(), u"editor-end-date"_s)->isVisibleTo(card));
    EXPECT_EQ(heightAfter(0ms), closed);
    // Two halves make one whole glide. The middle only has to lie strictly between both ends, so
    // the curve of the motion is left free. Another whole glide afterwards must change nothing.
    const int halfway = heightAfter(EventEditor::dateCardGlide / 2);
    const int opened = heightAfter(EventEditor::dateCardGlide / 2);
    EXPECT_GT(halfway, closed);
    EXPECT_LT(halfway, opened);
    EXPECT_EQ(heightAfter(EventEditor::dateCardGlide), opened) << "the glide ends at the rows' height";

    // The way back is held to the same rule and has to end at exactly the height the card had at
    // first.
    tap(named(u"기간 빼기"_s));
    const int closing = heightAfter(EventEditor::dateCardGlide / 2);
    EXPECT_LT(closing, opened);
    EXPECT_GT(closing, closed);
    EXPECT_EQ(heightAfter(EventEditor::dateCardGlide / 2), closed);
    // Undoes the switch made above, so what follows runs without motion again.
    setReducedMotion(true);
}

} // namespace
} // namespace velto
