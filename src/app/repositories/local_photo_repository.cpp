#include "local_photo_repository.h"

#include "data/database/local_database.h"
#include "data/database/sql_text.h"
#include "data/sync_exception.h"

#include <QSet>

namespace velto {

namespace {

const QStringList kPhotoColumns = {
    QStringLiteral("id"),       QStringLiteral("day"),      QStringLiteral("file_name"),  QStringLiteral("created_at"),
    QStringLiteral("taken_at"), QStringLiteral("event_id"), QStringLiteral("visibility"),
};
const WatchedTable kAllPhotos{
    LocalSchema::dayPhotos, kPhotoColumns, {QStringLiteral("created_at")}, QStringLiteral("id")};
const QString kAddPhoto = SqlText::insertOrReplace(LocalSchema::dayPhotos, kPhotoColumns);
const QString kCountLinked = QStringLiteral(R"(SELECT count(*) FROM "day_photos" WHERE "event_id" = ?1)");
const QString kDeletePhoto = QStringLiteral(R"(DELETE FROM "day_photos" WHERE "id" = ?1)");
const QString kSetEvent = QStringLiteral(R"(UPDATE "day_photos" SET "event_id" = ?1 WHERE "id" = ?2)");

const QStringList kNoteColumns = {QStringLiteral("day"), QStringLiteral("text"), QStringLiteral("updated_at"),
                                  QStringLiteral("visibility")};
const WatchedTable kAllNotes{LocalSchema::dayNotes, kNoteColumns, {}, QStringLiteral("day")};
const QString kSaveNote = SqlText::insertOrUpdate(LocalSchema::dayNotes, kNoteColumns, QStringLiteral("day"));
const QString kDeleteNote = QStringLiteral(R"(DELETE FROM "day_notes" WHERE "day" = ?1)");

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
        connection.execute(kAddPhoto, photo.id, dayKey(photo.day), photo.fileName, photo.createdAt.dateTime(),
                           photo.takenAt, photo.eventId, photo.visibility);
    }
}

DayNote toNote(const Row &row)
{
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
    return m_database->run([](Connection &connection) { return connection.select(kAllPhotos.selectAll(), toPhoto); });
}

QCoro::Task<> LocalPhotoRepository::addAll(QList<DayPhoto> photos)
{
    return m_database->run([photos = std::move(photos)](Connection &connection) {
        connection.transaction([&] { addPhotos(connection, photos); });
    });
}

QCoro::Task<> LocalPhotoRepository::addWithinLimits(QList<DayPhoto> photos)
{
    return m_database->run([photos = std::move(photos)](Connection &connection) {
        // Counted in the transaction that adds them: the file's writes run one after the other,
        // so the count holds every photo an earlier write added.
        connection.transaction([&] {
            addPhotos(connection, photos);
            QSet<QString> linked;
            for (const DayPhoto &photo : photos) {
                if (photo.eventId)
                    linked.insert(*photo.eventId);
            }
            for (const QString &eventId : std::as_const(linked)) {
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
        if (text.isEmpty())
            connection.execute(kDeleteNote, dayKey(note.day));
        else
            connection.execute(kSaveNote, dayKey(note.day), text, note.updatedAt, note.visibility);
    });
}

QCoro::Task<> LocalNoteRepository::delete_(QDate day)
{
    return m_database->run([key = dayKey(day)](Connection &connection) { connection.execute(kDeleteNote, key); });
}

} // namespace velto
