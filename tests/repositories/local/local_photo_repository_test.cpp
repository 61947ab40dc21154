#include "local_store_fixture.h"

#include "repositories/local_event_repository.h"
#include "repositories/local_photo_repository.h"

#include <algorithm>

namespace velto {
namespace {

using test::at;
using test::seconds;
using test::settle;

DayPhoto photo(const QString &id, const QDateTime &createdAt)
{
    return DayPhoto{
        .id = id, .day = QDate(2025, 3, 9), .fileName = id + QStringLiteral(".jpg"), .createdAt = createdAt};
}

const QString kPhotoRows = QStringLiteral(R"(SELECT * FROM "day_photos" ORDER BY "id")");
const QString kNoteRows = QStringLiteral(R"(SELECT * FROM "day_notes" ORDER BY "day")");

class LocalPhotoRepositoryTest : public test::LocalStoreTest
{
protected:
    LocalPhotoRepository m_photos{m_database};
};

TEST_F(LocalPhotoRepositoryTest, PhotoIsFiledUnderItsDayKeyAndReadBackAsThatDay)
{
    // Where the clock changes at midnight, 9 March 2025 has no 00:00.
    DayPhoto taken = photo(QStringLiteral("p1"), at(2025, 3, 9, 15, 21));
    taken.takenAt = at(2025, 3, 8, 23, 59, 59);
    test::waitForTask(m_photos.addAll({taken}));
    EXPECT_EQ(rows(kPhotoRows), QStringList{QStringLiteral("p1|2025-03-09|p1.jpg|%1|%2|NULL|private")
                                                .arg(seconds(taken.createdAt.dateTime()), seconds(*taken.takenAt))});

    test::ListRecorder<DayPhoto> recorder(m_photos.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    const DayPhoto &read = recorder.lists().front().front();
    EXPECT_EQ(read.day, QDate(2025, 3, 9));
    EXPECT_EQ(read.takenAt, taken.takenAt);
    EXPECT_EQ(read.eventId, std::nullopt);
    EXPECT_EQ(read.visibility, QStringLiteral("private"));
}

TEST_F(LocalPhotoRepositoryTest, AddAllReplacesAStoredPhotoWhollyAndListsByCreation)
{
    DayPhoto first = photo(QStringLiteral("p1"), at(2025, 3, 9, 12));
    first.eventId = QStringLiteral("e1");
    first.visibility = QStringLiteral("everyone");
    test::waitForTask(m_photos.addAll({first, photo(QStringLiteral("p2"), at(2025, 3, 9, 11))}));

    test::ListRecorder<DayPhoto> recorder(m_photos.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    const DayPhoto replacement = photo(QStringLiteral("p1"), at(2025, 3, 9, 10));
    test::waitForTask(m_photos.addAll({replacement}));
    test::waitForTask(m_photos.addAll({}));
    settle(*m_database);

    ASSERT_EQ(recorder.lists().size(), 2);
    QStringList ids;
    for (const DayPhoto &p : recorder.lists().back())
        ids.append(p.id);
    EXPECT_EQ(ids, (QStringList{QStringLiteral("p1"), QStringLiteral("p2")}));
    EXPECT_EQ(
        rows(kPhotoRows).front(),
        QStringLiteral("p1|2025-03-09|p1.jpg|%1|NULL|NULL|private").arg(seconds(replacement.createdAt.dateTime())));
}

TEST_F(LocalPhotoRepositoryTest, AddAllStoresAllOrNothing)
{
    DayPhoto broken = photo(QStringLiteral("p2"), QDateTime());
    EXPECT_THROW(test::waitForTask(m_photos.addAll({photo(QStringLiteral("p1"), at(2025, 3, 9, 12)), broken})),
                 StorageError);
    EXPECT_TRUE(rows(kPhotoRows).isEmpty());
}

TEST_F(LocalPhotoRepositoryTest, SetEventLinksAndUnlinksWithoutTouchingAnythingElse)
{
    DayPhoto stored = photo(QStringLiteral("p1"), at(2025, 3, 9, 12));
    stored.takenAt = at(2025, 3, 9, 11);
    stored.visibility = QStringLiteral("everyone");
    test::waitForTask(m_photos.addAll({stored}));
    const QString row = QStringLiteral("p1|2025-03-09|p1.jpg|%1|%2|%3|everyone")
                            .arg(seconds(stored.createdAt.dateTime()), seconds(*stored.takenAt));

    test::waitForTask(m_photos.setEvent(QStringLiteral("p1"), QStringLiteral("not-checked")));
    EXPECT_EQ(rows(kPhotoRows), QStringList{row.arg(QStringLiteral("not-checked"))});
    test::waitForTask(m_photos.setEvent(QStringLiteral("p1"), std::nullopt));
    EXPECT_EQ(rows(kPhotoRows), QStringList{row.arg(QStringLiteral("NULL"))});
}

TEST_F(LocalPhotoRepositoryTest, DeleteRemovesOnlyThatRecord)
{
    test::waitForTask(m_photos.addAll(
        {photo(QStringLiteral("p1"), at(2025, 3, 9, 12)), photo(QStringLiteral("p2"), at(2025, 3, 9, 13))}));
    test::waitForTask(m_photos.delete_(QStringLiteral("p1")));
    test::waitForTask(m_photos.delete_(QStringLiteral("unknown")));
    EXPECT_EQ(rows(QStringLiteral(R"(SELECT "id" FROM "day_photos")")), QStringList{QStringLiteral("p2")});
}

TEST_F(LocalPhotoRepositoryTest, RowWithAMalformedDayGivesAnErrorOnlyToThePhotoList)
{
    LocalEventRepository events(m_database);
    test::ListRecorder<DayPhoto> photos(m_photos.watchAll());
    test::ListRecorder<Event> eventList(events.watchAll());
    ASSERT_TRUE(photos.waitForLists(1));
    exec(QStringLiteral(
        R"(INSERT INTO "day_photos" ("id", "day", "file_name", "created_at") VALUES ('bad', '2025-3', 'x.jpg', 0))"));

    // The next write of the table makes the watch read the bad row.
    test::waitForTask(m_photos.addAll({photo(QStringLiteral("p1"), at(2025, 3, 9, 12))}));
    ASSERT_TRUE(photos.waitForErrors(1));
    test::waitForTask(events.save(Event{.id = QStringLiteral("e1"),
                                        .title = QStringLiteral("t"),
                                        .startAt = at(2025, 3, 9, 12),
                                        .endAt = at(2025, 3, 9, 13)}));
    ASSERT_TRUE(eventList.waitForLists(2));
    EXPECT_EQ(eventList.lists().back().size(), 1);

    test::waitForTask(m_photos.delete_(QStringLiteral("bad")));
    ASSERT_TRUE(photos.waitForLists(2));
    EXPECT_EQ(photos.lists().back().size(), 1);
}

class LocalNoteRepositoryTest : public test::LocalStoreTest
{
protected:
    LocalNoteRepository m_notes{m_database};
};

DayNote note(const QDate &day, const QString &text)
{
    return DayNote{.day = day, .text = text, .updatedAt = at(2025, 3, 9, 21), .visibility = QStringLiteral("everyone")};
}

TEST_F(LocalNoteRepositoryTest, SaveTrimsCutsOrDeletes)
{
    const QString updated = seconds(at(2025, 3, 9, 21));
    struct Case {
        const char *name;
        QString text;
        QStringList rows;
    };
    const QString longText = QString(600, u'가');
    const Case cases[] = {
        {"a word between spaces",
         QStringLiteral("  메모 \n"),
         {QStringLiteral("2025-03-09|메모|%1|everyone").arg(updated)}},
        {"600 characters keep the first 500",
         longText,
         {QStringLiteral("2025-03-09|%1|%2|everyone").arg(longText.left(500), updated)}},
        {"only white space deletes the day's memo", QStringLiteral(" \t\n "), {}},
    };
    for (const Case &c : cases) {
        test::waitForTask(m_notes.save(note(QDate(2025, 3, 9), c.text)));
        EXPECT_EQ(rows(kNoteRows), c.rows) << c.name;
    }
}

TEST_F(LocalNoteRepositoryTest, OneMemoPerDateReadBackAsThatDate)
{
    // Where the clock changes at midnight, 9 March 2025 has no 00:00.
    test::waitForTask(m_notes.save(note(QDate(2025, 3, 9), QStringLiteral("first"))));
    DayNote later = note(QDate(2025, 3, 9), QStringLiteral("second"));
    later.updatedAt = at(2025, 3, 9, 23, 31);
    later.visibility = QStringLiteral("private");
    test::waitForTask(m_notes.save(later));
    test::waitForTask(m_notes.save(note(QDate(2025, 3, 10), QStringLiteral("next day"))));
    EXPECT_EQ(rows(kNoteRows),
              (QStringList{QStringLiteral("2025-03-09|second|%1|private").arg(seconds(later.updatedAt)),
                           QStringLiteral("2025-03-10|next day|%1|everyone").arg(seconds(at(2025, 3, 9, 21)))}));

    test::ListRecorder<DayNote> recorder(m_notes.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    QList<QDate> days;
    for (const DayNote &read : recorder.lists().front())
        days.append(read.day);
    std::sort(days.begin(), days.end());
    EXPECT_EQ(days, (QList<QDate>{QDate(2025, 3, 9), QDate(2025, 3, 10)}));

    test::waitForTask(m_notes.delete_(QDate(2025, 3, 9)));
    EXPECT_EQ(rows(QStringLiteral(R"(SELECT "day" FROM "day_notes")")), QStringList{QStringLiteral("2025-03-10")});
}

TEST_F(LocalNoteRepositoryTest, RowWithAMalformedDayGivesAStreamError)
{
    exec(QStringLiteral(R"(INSERT INTO "day_notes" VALUES ('someday', 'x', 0, 'private'))"));
    test::ListRecorder<DayNote> recorder(m_notes.watchAll());
    ASSERT_TRUE(recorder.waitForErrors(1));
    EXPECT_TRUE(recorder.lists().isEmpty());
}

} // namespace
} // namespace velto
