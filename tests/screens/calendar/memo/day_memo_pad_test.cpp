/*
 * Opens the memo pad of one calendar day, edits it by key, paste, tap or Escape, and checks what
 * it shows and writes. A test may first store a memo, then opens the pad, types, and lets time
 * pass or closes. m_notes records the saves as they run, while m_memory.store holds the resulting
 * rows. Time is moved by hand, which makes the 900 ms wait exact. The last test checks the route's
 * arithmetic without a window.
 */
#include "calendar_sheet_fixture.h"
#include "data/database/storage_error.h"
#include "data/sync_exception.h"
#include "screens/calendar/memo/day_memo_pad.h"
#include "screens/calendar/memo/memo_pad_route.h"
#include "support/gui/animation_clock.h"
#include "widgets/frame/route.h"
#include "widgets/text_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <sqlite3.h>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const QDate kDay(2025, 3, 12);

class DayMemoPadTest : public test::CalendarSheetTest
{
protected:
    // Saves through the repository, then empties the records, so they hold just what the pad
    // writes later. Call it before open(), since the pad loads the memo as it opens.
    void store(const QString &text, const QDate &day = kDay)
    {
        launchStore(DayNote{.day = day, .text = text, .updatedAt = veltoNow()});
        settle();
        m_notes->saved.clear();
        m_notes->log.clear();
    }

    void open(const QDate &day = kDay)
    {
        m_closed = std::make_shared<bool>(false);
        (void)keep(showDayMemoPad(m_page, day), m_closed);
        settle();
        m_field = test::findByKey<QPlainTextEdit>(m_window.get(), u"memo-field"_s);
    }

    // Sets the flag once the pad's task has finished. Taking both parameters by value lets the
    // coroutine hold the task and a share of the flag after open() has returned.
    [[nodiscard]] static QCoro::Task<> keep(QCoro::Task<> pad, std::shared_ptr<bool> closed)
    {
        co_await std::move(pad);
        *closed = true;
    }

    // Key presses carrying the text, as a keyboard's input gives Korean letters.
    void type(const QString &text)
    {
        // One press for each UTF-16 unit: a character outside the basic plane would arrive in two
        // halves, so the emoji test pastes instead.
        for (const QChar letter : text) {
            const int key = letter == u'\b' ? Qt::Key_Backspace : 0;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == 0 ? QString(letter) : QString());
            QCoreApplication::sendEvent(m_field, &press);
        }
        settle();
    }

    void closePad() { tap(test::findByKey(m_window.get(), u"memo-close"_s)); }

    [[nodiscard]] QStringList savedTexts() const
    {
        QStringList texts;
        for (const DayNote &note : m_notes->saved)
            texts.append(note.text);
        return texts;
    }

    [[nodiscard]] QString count() const { return test::findByKey<TextView>(m_window.get(), u"memo-count"_s)->text(); }

    QPlainTextEdit *m_field = nullptr;
    std::shared_ptr<bool> m_closed;

private:
    // The lambda takes its values as parameters, which live in the coroutine's frame; captures
    // would belong to the temporary lambda and dangle once the save suspends. The repository goes
    // by reference and must outlive the save.
    void launchStore(DayNote note)
    {
        (void)[](NoteRepository & notes, DayNote stored)->QCoro::Task<>
        {
            co_await notes.save(std::move(stored));
        }
        (m_memory.notes, std::move(note));
    }
};

TEST_F(DayMemoPadTest, TheStoredMemoIsShownAndAnUnchangedCloseWritesNothing)
{
    store(u"우유 사기"_s);
    open();
    ASSERT_NE(m_field, nullptr);
    EXPECT_EQ(m_field->toPlainText(), u"우유 사기"_s);
    EXPECT_EQ(count(), u"5/500"_s);
    EXPECT_EQ(test::findByKey<TextView>(m_window.get(), u"memo-title"_s)->text(), u"3월 12일 수요일"_s);
    closePad();
    EXPECT_TRUE(*m_closed);
    EXPECT_TRUE(m_notes->saved.isEmpty());
}

TEST_F(DayMemoPadTest, ADayWithoutMidnightShowsItsOwnDateAndMemoAndSavesUnderIt)
{
    // Where the clock skips midnight, neither 8 March 2026 nor 9 March 2025 has a 00:00.
    store(u"내년 메모"_s, QDate(2026, 3, 8));
    // Both days are Sundays in March, so a mix-up of years would show in the date or the text.
    store(u"봄 메모"_s, QDate(2025, 3, 9));
    open(QDate(2025, 3, 9));
    ASSERT_NE(m_field, nullptr);
    EXPECT_EQ(test::findByKey<TextView>(m_window.get(), u"memo-title"_s)->text(), u"3월 9일 일요일"_s);
    EXPECT_EQ(m_field->toPlainText(), u"봄 메모"_s);
    m_field->moveCursor(QTextCursor::End);
    type(u"!"_s);
    closePad();
    ASSERT_EQ(savedTexts(), QStringList{u"봄 메모!"_s});
    EXPECT_EQ(m_notes->saved.front().day, QDate(2025, 3, 9));
    EXPECT_EQ(m_memory.store->notes().rows().size(), 2) << "next year's memo stays";
}

TEST_F(DayMemoPadTest, ItSavesOnce900MillisecondsAfterTheLastChangeAndNotAgainOnClose)
{
    open();
    type(u"빵"_s);
    advance(500ms);
    // Typed 500 ms into the first wait. After 899 ms more, 1399 ms have passed since the first
    // change but 899 since the last, so nothing is due.
    type(u"과 잼"_s);
    advance(899ms);
    EXPECT_TRUE(m_notes->saved.isEmpty()) << "each change restarts the wait";
    advance(1ms);
    ASSERT_EQ(savedTexts(), QStringList{u"빵과 잼"_s});
    EXPECT_EQ(m_notes->saved.front().visibility, ContentVisibility::private_);
    EXPECT_EQ(m_notes->saved.front().day, kDay);
    closePad();
    EXPECT_EQ(savedTexts(), QStringList{u"빵과 잼"_s});
}

TEST_F(DayMemoPadTest, ClosingEarlySavesAtOnceAndEmptyingTheFieldDeletesTheMemo)
{
    store(u"회의 준비"_s);
    open();
    m_field->selectAll();
    type(u"\b"_s);
    closePad();
    EXPECT_EQ(savedTexts(), QStringList{QString()});
    // Well past the 900 ms wait: a timer that outlived the pad would add a second save here.
    advance(2s);
    EXPECT_EQ(m_notes->saved.size(), 1) << "the pad's timer went with it";
    EXPECT_TRUE(m_memory.store->notes().rows().isEmpty());
}

TEST_F(DayMemoPadTest, BlanksAloneOrAddedToTheSavedTextWriteNothing)
{
    open();
    type(u"   "_s);
    advance(1s);
    closePad();
    EXPECT_TRUE(m_notes->saved.isEmpty());

    // store() clears the records, so the last check speaks for the second pad alone.
    store(u"약속"_s);
    open();
    m_field->moveCursor(QTextCursor::End);
    type(u"  "_s);
    QTest::keyClick(m_field, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(*m_closed) << "Escape closes the pad";
    EXPECT_TRUE(m_notes->saved.isEmpty());
}

TEST_F(DayMemoPadTest, TheFiveHundredAndFirstCharacterIsRefusedTypedOrPasted)
{
    open();
    // Goes in without key presses and stops one short of the limit. Of the two letters typed next,
    // a is the 500th and b is dropped.
    m_field->insertPlainText(QString(499, u'가'));
    type(u"ab"_s);
    EXPECT_EQ(m_field->toPlainText().size(), 500);
    EXPECT_TRUE(m_field->toPlainText().endsWith(u"가a"_s));
    EXPECT_EQ(count(), u"500/500"_s);

    m_field->selectAll();
    // An emoji takes two UTF-16 units, so this is 498 + 4 = 502 long. The first emoji ends exactly
    // at 500 and the second is left out. The x typed later is refused too, because the limit
    // counts units.
    QGuiApplication::clipboard()->setText(QString(498, u'나') + u"😀😀"_s);
    m_field->paste();
    settle();
    EXPECT_EQ(m_field->toPlainText(), QString(498, u'나') + u"😀"_s) << "a pasted overflow is cut whole";
    m_field->moveCursor(QTextCursor::End);
    type(u"x"_s);
    EXPECT_EQ(m_field->toPlainText().size(), 500);
}

TEST_F(DayMemoPadTest, ATapOnTheBarrierClosesThePadAndSavesWhatWasTyped)
{
    open();
    type(u"산책"_s);
    EXPECT_EQ(m_navigator->top()->view()->accessibleName(), u"메모장 닫기"_s);
    // A point near the corner of the route's view, outside the pad. No time is advanced, so the
    // save comes from closing.
    m_pointer.tap(m_navigator->top()->view(), QPoint(5, 5));
    settle();
    EXPECT_TRUE(*m_closed);
    EXPECT_EQ(savedTexts(), QStringList{u"산책"_s});
}

TEST_F(DayMemoPadTest, EscapeSavesBeforeThePadsWayOutHasPlayed)
{
    open();
    type(u"약 먹기"_s);
    // The way out plays and stands still: only what the closing itself did is stored.
    test::AnimationClock clock;
    // Motion is turned on after the pad has opened, so just the way out plays. It is turned off
    // again before the test ends.
    setReducedMotion(false);
    QTest::keyClick(m_field, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(*m_closed);
    EXPECT_NE(m_window->findChild<DayMemoPad *>(), nullptr) << "the pad is still on its way out";
    EXPECT_EQ(savedTexts(), QStringList{u"약 먹기"_s});
    ASSERT_EQ(m_memory.store->notes().rows().size(), 1);
    EXPECT_EQ(m_memory.store->notes().rows().front().text, u"약 먹기"_s);
    clock.advance(std::chrono::milliseconds(400));
    settle();
    setReducedMotion(true);
    EXPECT_EQ(m_window->findChild<DayMemoPad *>(), nullptr);
    EXPECT_EQ(savedTexts(), QStringList{u"약 먹기"_s}) << "once";
}

TEST_F(DayMemoPadTest, NoTypingIsTakenBeforeTheStoredMemoIsKnown)
{
    store(u"이미 있는 메모"_s);
    // Repeats open() without its settle(), to see the field before the memo has loaded. A QCoro
    // task starts running when called, so the field already exists.
    m_closed = std::make_shared<bool>(false);
    (void)keep(showDayMemoPad(m_page, kDay), m_closed);
    auto *field = m_window->findChild<QPlainTextEdit *>(u"memo-field"_s);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isReadOnly()) << "the list is still loading";
    settle();
    EXPECT_FALSE(field->isReadOnly());
    EXPECT_EQ(field->toPlainText(), u"이미 있는 메모"_s);
}

TEST_F(DayMemoPadTest, AFailedSaveIsToldAndSentAgainOnCloseAndSavesRunOneAtATime)
{
    open();
    m_memory.store->setWriteFailure(std::make_exception_ptr(SyncException(u"네트워크 연결을 확인해 주세요"_s)));
    type(u"첫"_s);
    advance(900ms);
    EXPECT_EQ(messageText(), u"네트워크 연결을 확인해 주세요"_s);
    m_memory.store->setWriteFailure(nullptr);
    m_notes->log.clear();

    type(u"째"_s);
    m_scheduler->advance(900ms);
    m_field->moveCursor(QTextCursor::End);
    // Not typed with type(), whose settle() could let the running save finish first. The timer has
    // just fired for 첫째, so the close must send the longer text after it.
    m_field->insertPlainText(u" 줄"_s);
    closePad();
    settle();
    // Overlapping saves would log two starts in a row. Run in turn, the newer text is written last
    // and stays.
    EXPECT_EQ(m_notes->log, (QStringList{u"start 첫째"_s, u"end 첫째"_s, u"start 첫째 줄"_s, u"end 첫째 줄"_s}));
    ASSERT_EQ(m_memory.store->notes().rows().size(), 1);
    EXPECT_EQ(m_memory.store->notes().rows().front().text, u"첫째 줄"_s);
}

TEST_F(DayMemoPadTest, AFullDiskIsToldAndTheTextStays)
{
    open();
    m_memory.store->setWriteFailure(std::make_exception_ptr(StorageError(SQLITE_FULL, u"database or disk is full"_s)));
    type(u"장보기"_s);
    advance(900ms);
    // The SyncException's own text was shown as it stood; a full disk gets a message about storage
    // space in place of the exception's English text.
    EXPECT_EQ(messageText(), u"저장하지 못했어요. 저장 공간을 확인해 주세요"_s);
    EXPECT_EQ(m_field->toPlainText(), u"장보기"_s);
    EXPECT_FALSE(*m_closed);
    m_memory.store->setWriteFailure(nullptr);
}

TEST(MemoPadRouteTest, ThePadGrowsFromTheOriginIntoItsPlace)
{
    const QPointF origin(100, 600);
    const QPointF centre(640, 360);
    const QTransform start = MemoPadRoute::placement(0, origin, centre, centre);
    EXPECT_EQ(start.map(QPointF(0, 0)), origin);
    EXPECT_DOUBLE_EQ(start.m11(), MemoPadRoute::smallest);
    // Halfway from (100, 600) to (640, 360) is (370, 480). The fourth argument lies 10 px below
    // the third, and that shift counts in full, giving 490 and not 485.
    const QTransform half = MemoPadRoute::placement(0.5, origin, centre, centre + QPointF(0, 10));
    EXPECT_EQ(half.map(QPointF(0, 0)), QPointF(370, 490));
    EXPECT_DOUBLE_EQ(half.m11(), 0.54);
    EXPECT_EQ(MemoPadRoute::placement(1, origin, centre, centre).map(QPointF(0, 0)), centre);
    EXPECT_DOUBLE_EQ(MemoPadRoute::opacityAt(1.3), 1.0);
    EXPECT_DOUBLE_EQ(MemoPadRoute::opacityAt(-0.2), 0.0);
}

} // namespace
} // namespace velto
