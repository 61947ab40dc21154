/*
 * Drives the sheet that adds photos to a day or an event: picking from a fake library, the limits
 * on picks, the question about pictures taken on another day, and the attach itself. A test calls
 * open(), fills the sheet with pick() and starts the attach with attach(). The outcome comes
 * through the Awaited that open() returns, while a failed attach leaves that pending and shows its
 * message in the sheet. Picking and attaching finish asynchronously, so the tests wait on a
 * condition before they check the sheet or the stored photos.
 */
#include "data/sync_exception.h"
#include "photo_screen_fixture.h"
#include "screens/photos/photo_attach_sheet.h"
#include "screens/photos/photo_attach_texts.h"
#include "screens/photos/picked_thumb.h"
#include "support/gui/awaited.h"
#include "support/settle.h"
#include "support/test_pictures.h"
#include "support/test_records.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/dialogs/alert_dialog.h"
#include "widgets/frame/page.h"
#include "widgets/sheets/sheet_header.h"
#include "widgets/text_view.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const QDate kSheetDay(2025, 5, 5);
const QString kEvent = u"event-1"_s;
const QString kLimit = u"한 일정에는 사진을 4장까지 담을 수 있어요."_s;

// Adds to the photo fixture the steps and lookups that the sheet's tests share. Lookups by key
// search the whole window, so they also reach widgets outside the sheet.
class PhotoAttachSheetTest : public test::PhotoScreenTest
{
protected:
    // Without an event id the photos go to the day alone. The caller keeps the returned Awaited,
    // as it is the way to see whether and with what the sheet closed.
    test::Awaited<AttachOutcome> open(const std::optional<QString> &eventId = std::nullopt)
    {
        test::Awaited<AttachOutcome> awaited(showPhotoAttachSheet(m_page, *m_container, kSheetDay, eventId));
        settle();
        m_sheet = m_window->findChild<PhotoAttachSheet *>();
        // ASSERT needs a function that returns void, so this one can only record the failure; the
        // test goes on with a null m_sheet.
        EXPECT_NE(m_sheet, nullptr);
        return awaited;
    }

    // Taps the library button with the library giving `paths`, and waits until the sheet holds
    // `expected` picks (their taken times are read on other threads).
    void pick(const QStringList &paths, qsizetype expected)
    {
        m_picker->next = paths;
        m_pointer.tap(key(u"photo-attach-library"_s));
        // The expected number is the total the sheet holds, not how many this pick adds.
        ASSERT_TRUE(settleUntil([&] { return m_sheet->picked().size() == expected; }));
        // An expected number that holds from the start, such as 0, does not show that the pick was
        // handled, so the events still pending are settled as well.
        settle();
    }

    [[nodiscard]] QWidget *key(const QString &name) const { return test::findByKey(m_window.get(), name); }
    [[nodiscard]] QString text(const QString &name) const
    {
        const auto *view = test::findByKey<TextView>(m_window.get(), name);
        // A missing, a hidden and a blank view all read as empty, so comparing with QString()
        // means that no such text is shown.
        return view == nullptr || view->isHidden() ? QString() : view->text();
    }
    [[nodiscard]] QStringList pickedPaths() const
    {
        QStringList paths;
        for (const PhotoAttachSheet::Picked &pick : m_sheet->picked())
            paths.append(pick.path);
        return paths;
    }
    [[nodiscard]] SheetHeader *header() const { return m_sheet->findChild<SheetHeader *>(); }
    // Null while no question is open, which the tests use to check that none was asked.
    [[nodiscard]] AlertDialog *question() const { return m_window->findChild<AlertDialog *>(u"placement-question"_s); }

    // Taps "담기" and waits until the attach has an outcome.
    void attach()
    {
        m_pointer.tap(key(u"photo-attach-done"_s));
        // This lets a question appear or the work begin. Tests that need the finished attach wait
        // for it with settleUntil() afterwards.
        settle();
    }
    // True once the attach has closed the sheet or has given up and left it usable. For use where
    // a failure is expected, since the Awaited does not end then.
    [[nodiscard]] bool attachEnded(const test::Awaited<AttachOutcome> &awaited) const
    {
        // The order matters: a sheet that has closed may already be deleted, so m_sheet is only
        // touched while the Awaited is still pending.
        return awaited.hasEnded() || !m_sheet->isBusy();
    }

    // A plain pointer that is not cleared when the sheet goes away. It is good from open() until
    // the sheet closes, and the next open() replaces it.
    PhotoAttachSheet *m_sheet = nullptr;
};

TEST_F(PhotoAttachSheetTest, OpensEmptyWithTheDayAndWithoutARoomLineForNoEvent)
{
    auto awaited = open();
    EXPECT_TRUE(m_sheet->findChildren<QWidget *>(u"photo-event-room"_s).isEmpty());
    EXPECT_EQ(text(u"photo-attach-empty"_s), u"담을 사진을 골라 주세요"_s);
    EXPECT_EQ(header()->confirmButton()->text(), u"담기"_s);
    EXPECT_FALSE(header()->confirmButton()->isEnabled());
    // No value stands for no limit, which differs from a room of 0.
    EXPECT_EQ(m_sheet->room(), std::nullopt);
    // The line with the day is searched for by its text among all text views of the sheet. The
    // expected words follow from kSheetDay, a Monday.
    const auto dayLines = m_sheet->findChildren<TextView *>();
    EXPECT_TRUE(std::any_of(dayLines.begin(), dayLines.end(),
                            [](const TextView *view) { return view->text() == u"5월 5일 월요일에 담아요"_s; }));

    // No limit without an event: six pictures all come in.
    QStringList paths;
    for (int i = 0; i < 6; ++i)
        paths.append(picture(u"p%1.jpg"_s.arg(i)));
    pick(paths, 6);
    EXPECT_EQ(pickedPaths(), paths);
    EXPECT_EQ(text(u"photo-attach-error"_s), QString());
    // The confirm button carries the number of picks, and no number while there are none.
    EXPECT_EQ(header()->confirmButton()->text(), u"담기 6"_s);
    EXPECT_TRUE(header()->confirmButton()->isEnabled());
    EXPECT_NE(test::findByKey(m_sheet, u"picked-"_s + paths[5]), nullptr);
    // The sheet grew with its picks instead of scrolling them away.
    EXPECT_EQ(m_sheet->height(), m_sheet->heightForWidth(m_sheet->width()));
}

TEST_F(PhotoAttachSheetTest, TheHeaderLinesUpWithTheBodyAsInTheOtherSheets)
{
    auto awaited = open();
    const QWidget *library = key(u"photo-attach-library"_s);
    ASSERT_NE(library, nullptr);
    // The button may sit inside nested widgets, so its corner is mapped into the sheet's
    // coordinates before it is compared with the header.
    const QRect body(library->mapTo(m_sheet, QPoint(0, 0)), library->size());
    EXPECT_EQ(header()->geometry().left(), body.left());
    EXPECT_EQ(header()->geometry().right(), body.right());
    EXPECT_EQ(body.left(), 20);
}

TEST_F(PhotoAttachSheetTest, TheEventsRoomLimitsThePicksInPickerOrder)
{
    // Two photos of the event leave 4 - 2 = 2 places. The photo of the other event must not use
    // one up.
    storePhoto(kSheetDay, kEvent);
    storePhoto(kSheetDay, kEvent);
    storePhoto(kSheetDay, u"other-event"_s);
    auto awaited = open(kEvent);
    EXPECT_EQ(text(u"photo-event-room"_s), u"이 일정에는 사진을 2장 더 담을 수 있어요 (최대 4장)"_s);

    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths.append(picture(u"p%1.jpg"_s.arg(i)));
    // Five pictures are offered for two places: the first two in the picker's order stay, and the
    // rest are dropped with the limit's message.
    pick(paths, 2);
    EXPECT_EQ(pickedPaths(), paths.mid(0, 2));
    EXPECT_EQ(text(u"photo-attach-error"_s), kLimit);
    EXPECT_EQ(text(u"photo-event-room"_s), u"이 일정에는 사진을 0장 더 담을 수 있어요 (최대 4장)"_s);

    // With no room left the picker does not open; the message shows again.
    m_sheet->findChild<TextView *>(u"photo-attach-error"_s)->setText({});
    // The message was blanked just above, so the text found after this tap must have been set
    // anew.
    m_pointer.tap(key(u"photo-attach-library"_s));
    settle();
    // Still the one call from pick(), so the second tap did not reach the picker.
    EXPECT_EQ(m_picker->calls, 1);
    EXPECT_EQ(text(u"photo-attach-error"_s), kLimit);

    // Dropping a pick frees room again.
    auto *thumb = test::findByKey<PickedThumb>(m_sheet, u"picked-"_s + paths[0]);
    ASSERT_NE(thumb, nullptr);
    m_pointer.tap(thumb->removeMark());
    settle();
    EXPECT_EQ(pickedPaths(), QStringList{paths[1]});
    // Two stored photos and one remaining pick leave 4 - 2 - 1 = 1 place.
    EXPECT_EQ(text(u"photo-event-room"_s), u"이 일정에는 사진을 1장 더 담을 수 있어요 (최대 4장)"_s);
}

TEST_F(PhotoAttachSheetTest, APathPickedAgainIsSkippedSilentlyAndAPickWithoutOverflowClearsTheMessage)
{
    // Three stored photos leave one place, so the second of the two pictures below is already too
    // many.
    storePhoto(kSheetDay, kEvent);
    storePhoto(kSheetDay, kEvent);
    storePhoto(kSheetDay, kEvent);
    auto awaited = open(kEvent);
    const QString first = picture(u"a.jpg"_s);
    const QString second = picture(u"b.jpg"_s);
    pick({first, second}, 1);
    EXPECT_EQ(pickedPaths(), QStringList{first});
    EXPECT_EQ(text(u"photo-attach-error"_s), kLimit);

    // Removing the pick frees its place and its path, so the same file can come in again. This
    // time nothing overflows and the old message has to go.
    m_pointer.tap(test::findByKey<PickedThumb>(m_sheet, u"picked-"_s + first)->removeMark());
    settle();
    pick({first}, 1);
    EXPECT_EQ(pickedPaths(), QStringList{first});
    EXPECT_EQ(text(u"photo-attach-error"_s), QString()) << "a pick without overflow clears the message";
}

TEST_F(PhotoAttachSheetTest, AFailingLibraryShowsItsMessageAndACancelledPickChangesNothing)
{
    auto awaited = open();
    m_picker->fails = true;
    // The library fails before giving anything, so the sheet is expected to stay at 0 picks.
    pick({picture(u"a.jpg"_s)}, 0);
    EXPECT_TRUE(m_sheet->picked().isEmpty());
    EXPECT_EQ(text(u"photo-attach-error"_s), u"사진을 불러오지 못했어요. 접근 권한을 확인해 주세요."_s);
    EXPECT_EQ(messageText(), QString()) << "the sheet's messages stay in the sheet";

    m_picker->fails = false;
    // An empty list stands for a picker closed without a choice. The earlier message is still
    // there afterwards, which shows that the sheet was left alone.
    pick({}, 0);
    EXPECT_EQ(text(u"photo-attach-error"_s), u"사진을 불러오지 못했어요. 접근 권한을 확인해 주세요."_s);
}

TEST_F(PhotoAttachSheetTest, AnAttachClosesWithTheNumberAddedAndCancelGivesNothing)
{
    {
        auto awaited = open(kEvent);
        pick({picture(u"a.jpg"_s), picture(u"b.jpg"_s), picture(u"c.jpg"_s)}, 3);
        // Chosen once for the sheet, the visibility must reach each of the three stored photos, as
        // the loop below checks.
        m_pointer.tap(test::findByKey(m_sheet, u"photo-visibility-everyone"_s));
        settle();
        EXPECT_EQ(text(u"photo-visibility-desc"_s), u"친구가 볼 수 있는 사진으로 담아요"_s);
        attach();
        ASSERT_TRUE(settleUntil([&] { return awaited.hasEnded(); }));
        EXPECT_EQ(awaited.value()->added, 3);
        const QList<DayPhoto> photos = storedPhotos();
        ASSERT_EQ(photos.size(), 3);
        for (const DayPhoto &photo : photos) {
            EXPECT_EQ(photo.day, kSheetDay);
            EXPECT_EQ(photo.eventId, kEvent);
            EXPECT_EQ(photo.visibility, ContentVisibility::everyone);
        }
    }
    auto cancelled = open();
    m_pointer.tap(header()->cancelButton());
    settle();
    ASSERT_TRUE(cancelled.hasEnded());
    // Cancelling gives no outcome at all, not an outcome with 0 photos added.
    EXPECT_EQ(cancelled.value(), std::nullopt);
}

// Each case: the taken times of the picks, the answer, and the days the photos are filed under.
struct PlacementCase {
    const char *name;
    // An entry without a value is a picture whose taken time is unknown.
    QList<std::optional<QDateTime>> taken;
    // None: no question is expected.
    std::optional<QString> answerKey;
    // One day for each pick, in the order of the picks.
    QList<QDate> filedUnder;
};

TEST_F(PhotoAttachSheetTest, PicturesTakenOnAnotherDayAreFiledWhereTheUserSays)
{
    const QDateTime may3(QDate(2025, 5, 3), QTime(9, 0));
    const QDateTime may1(QDate(2025, 5, 1), QTime(18, 0));
    const QDateTime may5(QDate(2025, 5, 5), QTime(8, 0));
    // The sheet's day is 5 May. A picture without a taken time does not count as taken elsewhere,
    // so the first case asks nothing. In the second, answering with the taken day files each
    // picture on its own date: 3, 3, 1 and 5 May.
    const QList<PlacementCase> cases{
        {"no other day, no question", {std::nullopt, may5}, std::nullopt, {kSheetDay, kSheetDay}},
        {"filed by their taken day",
         {may3, may3, may1, may5},
         u"placement-taken-day"_s,
         {may3.date(), may3.date(), may1.date(), kSheetDay}},
        {"all on the sheet's day", {may3, may1}, u"placement-current-day"_s, {kSheetDay, kSheetDay}},
    };
    int round = 0;
    for (const PlacementCase &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each round needs an empty event: the second case picks four pictures, the most an event
        // holds, so photos left from the first would shut some out. It also keeps the list of days
        // free of earlier rounds.
        m_memory.store->photos().update([](QList<DayPhoto> &photos) { photos.clear(); });
        settle();
        auto awaited = open(kEvent);
        QStringList paths;
        for (const std::optional<QDateTime> &taken : testCase.taken)
            paths.append(picture(u"r%1-%2.jpg"_s.arg(round).arg(paths.size()), taken));
        // The round is part of the file names, r0-0.jpg and so on, so the cases do not share
        // files.
        ++round;
        pick(paths, paths.size());
        attach();
        if (testCase.answerKey) {
            ASSERT_NE(question(), nullptr);
            m_pointer.tap(test::findByKey(question(), *testCase.answerKey));
            settle();
        } else {
            // The attach must run straight through here; a question would leave it waiting for an
            // answer.
            EXPECT_EQ(question(), nullptr);
        }
        ASSERT_TRUE(settleUntil([&] { return awaited.hasEnded(); }));
        QList<QDate> filed;
        for (const DayPhoto &photo : storedPhotos()) {
            filed.append(photo.day);
            EXPECT_EQ(photo.eventId, kEvent) << "the event stays with photos filed on another day";
        }
        // Compares the order too, so the photos must be stored in the order they were picked.
        EXPECT_EQ(filed, testCase.filedUnder);
    }
}

TEST_F(PhotoAttachSheetTest, TheQuestionCancelledLeavesTheSheetAsItWas)
{
    auto awaited = open();
    pick({picture(u"a.jpg"_s, QDateTime(QDate(2025, 5, 1), QTime(9, 0)))}, 1);
    attach();
    // The question is open at this point and the attach hangs on it, so nothing may have been
    // stored yet.
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->text()->text(), u"5월 1일에 찍은 사진이에요.\n그날에 담을까요?"_s);
    m_pointer.tap(test::findByKey(question(), u"placement-cancel"_s));
    settle();
    EXPECT_FALSE(awaited.hasEnded());
    EXPECT_FALSE(m_sheet->isBusy());
    EXPECT_EQ(m_sheet->picked().size(), 1);
    EXPECT_TRUE(header()->confirmButton()->isEnabled());
    EXPECT_TRUE(storedPhotos().isEmpty());
}

// Each case: how the attach fails, the message the sheet shows for it, and whether the picks stay
// for another try (a picture that cannot be read never will be).
struct FailureCase {
    const char *name;
    // Prepares the failure on the fixture or the fake remote; it runs before the sheet is opened.
    std::function<void(test::PhotoScreenTest &, test::FakeRemoteFiles &)> arrange;
    // False writes files of plain words under the picture names.
    bool picturesReadable;
    QString message;
    bool picksKept;
};

TEST_F(PhotoAttachSheetTest, AFailedAttachIsReportedInTheSheet)
{
    // For the case whose failure lies in the files themselves and needs no preparation.
    const auto nothing = [](test::PhotoScreenTest &, test::FakeRemoteFiles &) {};
    // The second message contains f1-0.jpg and f1-1.jpg, where the 1 is the round. The names
    // therefore depend on that case staying second in the list.
    const QList<FailureCase> cases{
        {"the upload fails", [](test::PhotoScreenTest &, test::FakeRemoteFiles &remote) { remote.failUpload = 2; },
         true, SyncException::networkFailure().message(), true},
        {"no picture can be read", nothing, false,
         u"읽을 수 없는 사진이라 담지 못했어요 (f1-0.jpg, f1-1.jpg). 다른 사진을 골라 주세요."_s, false},
    };
    // Signed out, photos stay on the device, so without this the upload failure would not come up.
    signIn();
    int round = 0;
    for (const FailureCase &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        *m_remote = test::FakeRemoteFiles();
        // Must follow the fresh FakeRemoteFiles, which would otherwise wipe out the failure
        // arranged here.
        testCase.arrange(*this, *m_remote);
        auto awaited = open();
        QStringList paths;
        for (int i = 0; i < 2; ++i) {
            const QString name = u"f%1-%2.jpg"_s.arg(round).arg(i);
            if (testCase.picturesReadable) {
                paths.append(picture(name));
            } else {
                paths.append(m_data.filePath(name));
                test::writeTestFile(paths.back(), "no picture, only words");
            }
        }
        ++round;
        // Both files are accepted as picks even when they hold only words; that they cannot be
        // read comes out during the attach.
        pick(paths, 2);
        attach();
        // The sheet stays open after a failure, so waiting for the Awaited alone would not
        // succeed.
        ASSERT_TRUE(settleUntil([&] { return attachEnded(awaited); }));
        EXPECT_FALSE(awaited.hasEnded());
        EXPECT_EQ(text(u"photo-attach-error"_s), testCase.message);
        EXPECT_EQ(messageText(), QString()) << "never in the message bar";
        EXPECT_EQ(pickedPaths(), testCase.picksKept ? paths : QStringList());
        EXPECT_EQ(header()->confirmButton()->isEnabled(), testCase.picksKept);
        EXPECT_TRUE(storedPhotos().isEmpty());
        EXPECT_TRUE(m_remote->objects.isEmpty()) << "nothing of the attempt remains";
        // Closes the sheet that the failure left open, so that the next round's open() finds its
        // own.
        m_pointer.tap(header()->cancelButton());
        settle();
    }
}

// A picture that cannot be read is left out of an attach that goes through, and the outcome
// names it for the calendar to tell.
TEST_F(PhotoAttachSheetTest, AnUnreadablePictureIsLeftOutByName)
{
    auto awaited = open();
    const QString words = m_data.filePath(u"notes.jpg"_s);
    test::writeTestFile(words, "no picture, only words");
    pick({picture(u"a.jpg"_s), words}, 2);
    attach();
    ASSERT_TRUE(settleUntil([&] { return awaited.hasEnded(); }));
    ASSERT_TRUE(awaited.value().has_value());
    EXPECT_EQ(awaited.value()->added, 1);
    // The outcome carries the full path, while the message built from it below shows only the file
    // name.
    EXPECT_EQ(awaited.value()->unreadable, QStringList{words});
    EXPECT_EQ(attachedMessage(*awaited.value()), u"사진 1장을 담았어요 · 읽을 수 없는 사진 1장은 뺐어요 (notes.jpg)"_s);
    EXPECT_EQ(storedPhotos().size(), 1);
}

TEST(PhotoAttachTexts, NamesAtMostTwoPicturesAndCountsTheRest)
{
    // The total counts all unreadable pictures, named or not: with four, the message says 4, names
    // the first two and gives the other 4 - 2 = 2 as a number.
    const struct {
        AttachOutcome outcome;
        QString said;
    } cases[] = {
        {{.added = 3, .unreadable = {}}, u"사진 3장을 담았어요"_s},
        {{.added = 1, .unreadable = {u"/p/a.heic"_s, u"/p/b.txt"_s}},
         u"사진 1장을 담았어요 · 읽을 수 없는 사진 2장은 뺐어요 (a.heic, b.txt)"_s},
        {{.added = 2, .unreadable = {u"/p/a.heic"_s, u"/p/b.txt"_s, u"/p/c.psd"_s, u"/p/d.raw"_s}},
         u"사진 2장을 담았어요 · 읽을 수 없는 사진 4장은 뺐어요 (a.heic, b.txt 외 2장)"_s},
    };
    for (const auto &testCase : cases)
        EXPECT_EQ(attachedMessage(testCase.outcome), testCase.said);
    // With no names to give, the general message without a list is used.
    EXPECT_EQ(nothingAttachedMessage({}), u"사진을 담지 못했어요. 다른 사진을 골라 주세요."_s);
}

TEST_F(PhotoAttachSheetTest, TheAccountLimitAppliesWhenSignedIn)
{
    QList<DayPhoto> many;
    // Each photo is a second older than the one before, so no two share a time.
    for (int i = 0; i < 1500; ++i)
        many.append(test::plainPhoto(QDate(2024, 1, 1), test::kTestNow.addSecs(-i)));
    // Puts them into the store directly, as picking 1500 pictures through the sheet would be slow.
    storeRecords(many);

    // Signed out, photos stay on this device and the limit does not apply.
    {
        auto awaited = open();
        pick({picture(u"local.jpg"_s)}, 1);
        attach();
        ASSERT_TRUE(settleUntil([&] { return awaited.hasEnded(); }));
        EXPECT_EQ(awaited.value()->added, 1);
    }
    // Signing in after the local attach makes the account's limit count for the next one, with
    // 1501 photos already there.
    signIn();
    auto awaited = open();
    pick({picture(u"remote.jpg"_s)}, 1);
    attach();
    ASSERT_TRUE(settleUntil([&] { return attachEnded(awaited); }));
    EXPECT_FALSE(awaited.hasEnded());
    EXPECT_EQ(text(u"photo-attach-error"_s), PhotoLimitException::perAccount().message());
    // The 1500 prepared photos and the local one; the refused picture has left nothing behind.
    EXPECT_EQ(storedPhotos().size(), 1501);
}

} // namespace
} // namespace velto
