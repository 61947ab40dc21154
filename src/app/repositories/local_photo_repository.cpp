/*
 * Keeps day photo records and day memos in two tables of the local database. Days are stored as
 * text keys, made by dayKey on writing and parsed back on reading. Both repositories pass their
 * work to the database as closures that own their arguments, and watched lists come from the
 * database itself. Adding photos within limits writes first and checks afterwards, relying on the
 * transaction to undo a batch that is too large.
 */
#include "local_photo_repository.h"

#include "data/database/local_database.h"
#include "data/database/sql_text.h"
#include "data/sync_exception.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

const QStringList kPhotoColumns = {
    u"id"_s, u"day"_s, u"file_name"_s, u"created_at"_s, u"taken_at"_s, u"event_id"_s, u"visibility"_s,
};
const WatchedTable kAllPhotos{LocalSchema::dayPhotos, kPhotoColumns, {u"created_at"_s}, u"id"_s};
const QString kAddPhoto = SqlText::insertOrReplace(LocalSchema::dayPhotos, kPhotoColumns);
const QString kCountLinked = uR"(SELECT count(*) FROM "day_photos" WHERE "event_id" = ?1)"_s;
const QString kDeletePhoto = uR"(DELETE FROM "day_photos" WHERE "id" = ?1)"_s;
const QString kSetEvent = uR"(UPDATE "day_photos" SET "event_id" = ?1 WHERE "id" = ?2)"_s;

const QStringList kNoteColumns = {u"day"_s, u"text"_s, u"updated_at"_s, u"visibility"_s};
// The day is the key of this table, and no order is asked for.
const WatchedTable kAllNotes{LocalSchema::dayNotes, kNoteColumns, {}, u"day"_s};
// A second memo for the same day updates that day's row instead of adding another.
const QString kSaveNote = SqlText::insertOrUpdate(LocalSchema::dayNotes, kNoteColumns, u"day"_s);
const QString kDeleteNote = uR"(DELETE FROM "day_notes" WHERE "day" = ?1)"_s;

// A day text that is no day key makes parseDayKey throw, which the watch turns into a stream error.
DayPhoto toPhoto(const Row &row)
{
    return DayPhoto{
        .id = row.text(0),
        .day = parseDayKey(row.text(1)),
        .fileName = row.text(2),
        .createdAt = row.dateTime(3),
        .takenAt = row.optionalDateTime(4),
        .eventId = row.optionalText(5),
        .visibility = row.text(6),
    };
}

void addPhotos(Connection &connection, const QList<DayPhoto> &photos)
{
    for (const DayPhoto &photo : photos) {
        // The order of values must follow kPhotoColumns, which toPhoto reads by position as well.
        connection.execute(kAddPhoto, photo.id, dayKey(photo.day), photo.fileName, photo.createdAt.dateTime(),
                           photo.takenAt, photo.eventId, photo.visibility);
    }
}

DayNote toNote(const Row &row)
{
    // A day text that cannot be parsed throws here just as in toPhoto.
    return DayNote{
        .day = parseDayKey(row.text(0)),
        .text = row.text(1),
        .updatedAt = row.dateTime(2),
        .visibility = row.text(3),
    };
}

} // namespace

LocalPhotoRepository::LocalPhotoRepository(std::shared_ptr<LocalDatabase> database) : m_database(std::move(database)) {}

ListStream<DayPhoto> LocalPhotoRepository::watchAll()
{
    return m_database->watch<DayPhoto>(kAllPhotos, toPhoto);
}

QCoro::Task<QList<DayPhoto>> LocalPhotoRepository::readAll()
{
    // Uses the watched table's own query and toPhoto, so the rows have the same form and order as
    // a watched list.
    return m_database->run([](Connection &connection) { return connection.select(kAllPhotos.selectAll(), toPhoto); });
}

QCoro::Task<> LocalPhotoRepository::addAll(QList<DayPhoto> photos)
{
    return m_database->run([photos = std::move(photos)](Connection &connection) {
        // A failure at one photo leaves none of the batch stored.
        connection.transaction([&] { addPhotos(connection, photos); });
    });
}

QCoro::Task<> LocalPhotoRepository::addWithinLimits(QList<DayPhoto> photos)
{
    return m_database->run([photos = std::move(photos)](Connection &connection) {
        // Counted in the transaction that adds them: the file's writes run one after the other,
        // so the count holds every photo an earlier write added.
        connection.transaction([&] {
            // Added before counting, so a photo whose id is already stored replaces its row and is
            // not counted twice.
            addPhotos(connection, photos);
            // Each event is counted once however many of the new photos belong to it; photos
            // without an event are not limited here.
            QSet<QString> linked;
            for (const DayPhoto &photo : photos) {
                if (photo.eventId)
                    linked.insert(*photo.eventId);
            }
            // as_const keeps the loop from detaching, and so copying, the shared set.
            for (const QString &eventId : std::as_const(linked)) {
                // The count already includes the new photos, so reaching the limit exactly is
                // allowed. An event one photo short of it that is given two ends up one over; the
                // exception then leaves the transaction and neither photo is kept.
                if (connection.queryInteger(kCountLinked, eventId) > kPhotosPerEvent)
                    throw PhotoLimitException::perEvent();
            }
        });
    });
}

QCoro::Task<> LocalPhotoRepository::delete_(QString id)
{
    return m_database->run([id = std::move(id)](Connection &connection) { connection.execute(kDeletePhoto, id); });
}

QCoro::Task<> LocalPhotoRepository::setEvent(QString photoId, std::optional<QString> eventId)
{
    return m_database->run([photoId = std::move(photoId), eventId = std::move(eventId)](Connection &connection) {
        // An empty eventId writes NULL, which unlinks the photo but keeps its record.
        connection.execute(kSetEvent, eventId, photoId);
    });
}

LocalNoteRepository::LocalNoteRepository(std::shared_ptr<LocalDatabase> database) : m_database(std::move(database)) {}

ListStream<DayNote> LocalNoteRepository::watchAll()
{
    return m_database->watch<DayNote>(kAllNotes, toNote);
}

QCoro::Task<> LocalNoteRepository::save(DayNote note)
{
    return m_database->run([note = std::move(note)](Connection &connection) {
        const QString text = noteTextForSaving(note.text);
        // Tested on the prepared text, not on what was passed in: saving a memo that comes out
        // empty removes the day's row, so no empty memo is stored.
        if (text.isEmpty())
            connection.execute(kDeleteNote, dayKey(note.day));
        else
            connection.execute(kSaveNote, dayKey(note.day), text, note.updatedAt, note.visibility);
    });
}

QCoro::Task<> LocalNoteRepository::delete_(QDate day)
{
    // The key is built the same way as in save, so it finds the row written there; a day without a
    // memo changes nothing.
    return m_database->run([key = dayKey(day)](Connection &connection) { connection.execute(kDeleteNote, key); });
}

} // namespace velto
