/*
 * Checks the local photo and note repositories against a real store in a temporary folder. A test
 * writes through a repository, waits for the returned task, and then compares the raw table rows,
 * read over a second connection, or the lists a watch delivered. Both fixtures build their
 * repository on the database that the base fixture owns. Where a test counts the lists that follow
 * a write, it first waits for the watch's opening list, so that the two cannot merge into one.
 */
#include "local_store_fixture.h"

#include "repositories/local_event_repository.h"
#include "repositories/local_photo_repository.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;
using test::seconds;
using test::settle;

// Leaves takenAt, eventId and visibility at their defaults, which the stored row shows as NULL,
// NULL and private.
DayPhoto photo(const QString &id, const QDateTime &createdAt)
{
    return DayPhoto{.id = id, .day = QDate(2025, 3, 9), .fileName = id + u".jpg"_s, .createdAt = createdAt};
}

// The expected strings follow the table's own column order: id, day, file name, creation, time
// taken, event, visibility. A column added or moved in the table changes each string compared with
// these rows.
const QString kPhotoRows = uR"(SELECT * FROM "day_photos" ORDER BY "id")"_s;
const QString kNoteRows = uR"(SELECT * FROM "day_notes" ORDER BY "day")"_s;

class LocalPhotoRepositoryTest : public test::LocalStoreTest
{
protected:
    LocalPhotoRepository m_photos{m_database};
};

TEST_F(LocalPhotoRepositoryTest, PhotoIsFiledUnderItsDayKeyAndReadBackAsThatDay)
{
    // Where the clock changes at midnight, 9 March 2025 has no 00:00.
    DayPhoto taken = photo(u"p1"_s, at(2025, 3, 9, 15, 21));
    // One second before the filed day begins, so the row would show 2025-03-08 if the day were
    // derived from takenAt instead of the day field.
    taken.takenAt = at(2025, 3, 8, 23, 59, 59);
    test::waitForTask(m_photos.addAll({taken}));
    EXPECT_EQ(rows(kPhotoRows), QStringList{u"p1|2025-03-09|p1.jpg|%1|%2|NULL|private"_s.arg(
                                    seconds(taken.createdAt.dateTime()), seconds(*taken.takenAt))});

    // The watch starts after the write, so its first list already holds the photo.
    test::ListRecorder<DayPhoto> recorder(m_photos.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    const DayPhoto &read = recorder.lists().front().front();
    EXPECT_EQ(read.day, QDate(2025, 3, 9));
    EXPECT_EQ(read.takenAt, taken.takenAt);
    EXPECT_EQ(read.eventId, std::nullopt);
    EXPECT_EQ(read.visibility, u"private"_s);
}

TEST_F(LocalPhotoRepositoryTest, AddAllReplacesAStoredPhotoWhollyAndListsByCreation)
{
    // Creation times decide the list order: p1 at 12:00 would come after p2 at 11:00, and the
    // replacement at 10:00 moves p1 to the front. Had the old creation time been kept, the ids
    // would read p2, p1.
    DayPhoto first = photo(u"p1"_s, at(2025, 3, 9, 12));
    first.eventId = u"e1"_s;
    first.visibility = u"everyone"_s;
    test::waitForTask(m_photos.addAll({first, photo(u"p2"_s, at(2025, 3, 9, 11))}));

    test::ListRecorder<DayPhoto> recorder(m_photos.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    // Sets neither event nor visibility, so the row must fall back to NULL and private; a merge
    // with the stored photo would keep e1 and everyone.
    const DayPhoto replacement = photo(u"p1"_s, at(2025, 3, 9, 10));
    test::waitForTask(m_photos.addAll({replacement}));
    // An empty batch must not deliver a list. The exact count of two below stands for the opening
    // list and the replacement, and the store is settled first so that a late third list would be
    // noticed.
    test::waitForTask(m_photos.addAll({}));
    settle(*m_database);

    ASSERT_EQ(recorder.lists().size(), 2);
    QStringList ids;
    for (const DayPhoto &p : recorder.lists().back())
        ids.append(p.id);
    EXPECT_EQ(ids, (QStringList{u"p1"_s, u"p2"_s}));
    EXPECT_EQ(rows(kPhotoRows).front(),
              u"p1|2025-03-09|p1.jpg|%1|NULL|NULL|private"_s.arg(seconds(replacement.createdAt.dateTime())));
}

TEST_F(LocalPhotoRepositoryTest, AddAllStoresAllOrNothing)
{
    // The invalid creation time makes this photo fail. The good photo stands before it in the
    // batch, so storing row by row without undoing would leave p1 in the table.
    DayPhoto broken = photo(u"p2"_s, QDateTime());
    EXPECT_THROW(test::waitForTask(m_photos.addAll({photo(u"p1"_s, at(2025, 3, 9, 12)), broken})), StorageError);
    EXPECT_TRUE(rows(kPhotoRows).isEmpty());
}

TEST_F(LocalPhotoRepositoryTest, SetEventLinksAndUnlinksWithoutTouchingAnythingElse)
{
    DayPhoto stored = photo(u"p1"_s, at(2025, 3, 9, 12));
    stored.takenAt = at(2025, 3, 9, 11);
    stored.visibility = u"everyone"_s;
    test::waitForTask(m_photos.addAll({stored}));
    // The two-argument arg() fills %1 and %2 only; %3 stays open, and each check below puts its
    // expected event there.
    const QString row =
        u"p1|2025-03-09|p1.jpg|%1|%2|%3|everyone"_s.arg(seconds(stored.createdAt.dateTime()), seconds(*stored.takenAt));

    // No event was ever stored here: the link is written without checking that its event exists.
    test::waitForTask(m_photos.setEvent(u"p1"_s, u"not-checked"_s));
    EXPECT_EQ(rows(kPhotoRows), QStringList{row.arg(u"not-checked"_s)});
    test::waitForTask(m_photos.setEvent(u"p1"_s, std::nullopt));
    EXPECT_EQ(rows(kPhotoRows), QStringList{row.arg(u"NULL"_s)});
}

TEST_F(LocalPhotoRepositoryTest, DeleteRemovesOnlyThatRecord)
{
    test::waitForTask(m_photos.addAll({photo(u"p1"_s, at(2025, 3, 9, 12)), photo(u"p2"_s, at(2025, 3, 9, 13))}));
    test::waitForTask(m_photos.delete_(u"p1"_s));
    // Deleting an unknown id finishes without an error and leaves p2 in place.
    test::waitForTask(m_photos.delete_(u"unknown"_s));
    EXPECT_EQ(rows(uR"(SELECT "id" FROM "day_photos")"_s), QStringList{u"p2"_s});
}

TEST_F(LocalPhotoRepositoryTest, RowWithAMalformedDayGivesAnErrorOnlyToThePhotoList)
{
    // Shares the database with m_photos, so the test can show that a failed photo read does not
    // disturb the watch on events.
    LocalEventRepository events(m_database);
    test::ListRecorder<DayPhoto> photos(m_photos.watchAll());
    test::ListRecorder<Event> eventList(events.watchAll());
    // The opening, empty list has to arrive before the bad row goes in, or the first read could
    // already fail on it.
    ASSERT_TRUE(photos.waitForLists(1));
    exec(
        uR"(INSERT INTO "day_photos" ("id", "day", "file_name", "created_at") VALUES ('bad', '2025-3', 'x.jpg', 0))"_s);

    // The next write of the table makes the watch read the bad row.
    test::waitForTask(m_photos.addAll({photo(u"p1"_s, at(2025, 3, 9, 12))}));
    ASSERT_TRUE(photos.waitForErrors(1));
    test::waitForTask(
        events.save(Event{.id = u"e1"_s, .title = u"t"_s, .startAt = at(2025, 3, 9, 12), .endAt = at(2025, 3, 9, 13)}));
    // The opening list is empty; the second one follows the save and holds e1.
    ASSERT_TRUE(eventList.waitForLists(2));
    EXPECT_EQ(eventList.lists().back().size(), 1);

    // Deleting goes by id, so it works on a row whose day cannot be read. The same watch then
    // recovers: the failed read counted as an error, not a list, so this is list two, holding p1
    // alone.
    test::waitForTask(m_photos.delete_(u"bad"_s));
    ASSERT_TRUE(photos.waitForLists(2));
    EXPECT_EQ(photos.lists().back().size(), 1);
}

class LocalNoteRepositoryTest : public test::LocalStoreTest
{
protected:
    LocalNoteRepository m_notes{m_database};
};

// Gives each note the same 21:00 time on 9 March, even a note for another day; the expected rows
// rely on that.
DayNote note(const QDate &day, const QString &text)
{
    return DayNote{.day = day, .text = text, .updatedAt = at(2025, 3, 9, 21), .visibility = u"everyone"_s};
}

TEST_F(LocalNoteRepositoryTest, SaveTrimsCutsOrDeletes)
{
    const QString updated = seconds(at(2025, 3, 9, 21));
    struct Case {
        const char *name;
        QString text;
        // Empty when the day must have no row left.
        QStringList rows;
    };
    const QString longText = QString(600, u'가');
    // The cases share one day and run in order without clean-up. The last one needs the row left
    // by the case before it, since otherwise there would be nothing to delete.
    const Case cases[] = {
        {"a word between spaces", u"  메모 \n"_s, {u"2025-03-09|메모|%1|everyone"_s.arg(updated)}},
        {"600 characters keep the first 500",
         longText,
         {u"2025-03-09|%1|%2|everyone"_s.arg(longText.left(500), updated)}},
        {"only white space deletes the day's memo", u" \t\n "_s, {}},
    };
    for (const Case &c : cases) {
        test::waitForTask(m_notes.save(note(QDate(2025, 3, 9), c.text)));
        EXPECT_EQ(rows(kNoteRows), c.rows) << c.name;
    }
}

TEST_F(LocalNoteRepositoryTest, OneMemoPerDateReadBackAsThatDate)
{
    // Where the clock changes at midnight, 9 March 2025 has no 00:00.
    test::waitForTask(m_notes.save(note(QDate(2025, 3, 9), u"first"_s)));
    // Same date as the first note, so it must replace text, time and visibility together instead
    // of adding a row.
    DayNote later = note(QDate(2025, 3, 9), u"second"_s);
    later.updatedAt = at(2025, 3, 9, 23, 31);
    later.visibility = u"private"_s;
    test::waitForTask(m_notes.save(later));
    test::waitForTask(m_notes.save(note(QDate(2025, 3, 10), u"next day"_s)));
    EXPECT_EQ(rows(kNoteRows), (QStringList{u"2025-03-09|second|%1|private"_s.arg(seconds(later.updatedAt)),
                                            u"2025-03-10|next day|%1|everyone"_s.arg(seconds(at(2025, 3, 9, 21)))}));

    test::ListRecorder<DayNote> recorder(m_notes.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    QList<QDate> days;
    for (const DayNote &read : recorder.lists().front())
        days.append(read.day);
    // Sorted here because the test makes no demand on the order in which the notes are listed.
    std::sort(days.begin(), days.end());
    EXPECT_EQ(days, (QList<QDate>{QDate(2025, 3, 9), QDate(2025, 3, 10)}));

    test::waitForTask(m_notes.delete_(QDate(2025, 3, 9)));
    EXPECT_EQ(rows(uR"(SELECT "day" FROM "day_notes")"_s), QStringList{u"2025-03-10"_s});
}

TEST_F(LocalNoteRepositoryTest, RowWithAMalformedDayGivesAStreamError)
{
    // Inserted before the watch starts, unlike the bad photo row above, so the very first read
    // fails and no list is ever delivered.
    exec(uR"(INSERT INTO "day_notes" VALUES ('someday', 'x', 0, 'private'))"_s);
    test::ListRecorder<DayNote> recorder(m_notes.watchAll());
    ASSERT_TRUE(recorder.waitForErrors(1));
    EXPECT_TRUE(recorder.lists().isEmpty());
}

} // namespace
} // namespace velto
