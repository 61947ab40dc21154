/*
 * Serves photo records and day memos through two independent repositories, each owning one remote
 * table. Both watch without naming an order column; photos are then sorted on this side, while
 * memos stay as they arrive. Writes convert records to JSON rows first, and saving a memo can turn
 * into a deletion.
 */
#include "supabase_photo_repository.h"

#include "data/remote/calendar_rows.h"
#include "data/remote/remote_table.h"

#include <QJsonValue>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// Sorts each delivered list anew. The sort is stable, so photos created at the same moment keep
// their delivered order: times 10:00, 09:00, 10:00 come out as second, first, third.
QList<DayPhoto> photosByCreation(const QList<QJsonObject> &rows)
{
    QList<DayPhoto> photos = recordsFromRows(rows, photoFromRow);
    std::stable_sort(photos.begin(), photos.end(),
                     [](const DayPhoto &a, const DayPhoto &b) { return a.createdAt < b.createdAt; });
    return photos;
}

QList<QJsonObject> photoRows(const QList<DayPhoto> &photos)
{
    QList<QJsonObject> rows;
    rows.reserve(photos.size());
    for (const DayPhoto &photo : photos)
        rows.append(photoToRow(photo));
    return rows;
}

QList<DayNote> notesAsDelivered(const QList<QJsonObject> &rows)
{
    return recordsFromRows(rows, noteFromRow);
}

} // namespace

SupabasePhotoRepository::SupabasePhotoRepository(std::unique_ptr<RemoteTable> photos) : m_photos(std::move(photos)) {}

SupabasePhotoRepository::~SupabasePhotoRepository() = default;

ListStream<DayPhoto> SupabasePhotoRepository::watchAll()
{
    return m_photos->watch(std::nullopt).map(photosByCreation);
}

QCoro::Task<> SupabasePhotoRepository::addAll(QList<DayPhoto> photos)
{
    return m_photos->upsert(photoRows(photos));
}

QCoro::Task<> SupabasePhotoRepository::addWithinLimits(QList<DayPhoto> photos)
{
    // No limit is checked on this side: all rows go in one call, so the backend can accept or
    // refuse them as a whole.
    return m_photos->writeThrough(u"add_day_photos"_s, photoRows(photos));
}

QCoro::Task<> SupabasePhotoRepository::delete_(QString id)
{
    return m_photos->deleteWhere({{u"id"_s, id}});
}

QCoro::Task<> SupabasePhotoRepository::setEvent(QString photoId, std::optional<QString> eventId)
{
    // No event becomes an explicit JSON null, because the column has to be named in the update for
    // the link to be cleared.
    const QJsonValue linked = eventId ? QJsonValue(*eventId) : QJsonValue(QJsonValue::Null);
    return m_photos->updateWhere({{u"event_id"_s, linked}},
                                 RowFilter{.eq = {{u"id"_s, photoId}}, .isNull = {}, .notNull = {}});
}

SupabaseNoteRepository::SupabaseNoteRepository(std::unique_ptr<RemoteTable> notes) : m_notes(std::move(notes)) {}

SupabaseNoteRepository::~SupabaseNoteRepository() = default;

ListStream<DayNote> SupabaseNoteRepository::watchAll()
{
    return m_notes->watch(std::nullopt).map(notesAsDelivered);
}

QCoro::Task<> SupabaseNoteRepository::save(DayNote note)
{
    // Cleaning comes before the empty test, so a memo of nothing but spaces ends up deleting the
    // day's row instead of storing a blank one.
    note.text = noteTextForSaving(note.text);
    if (note.text.isEmpty())
        return delete_(note.day);
    return m_notes->upsert({noteToRow(note)});
}

QCoro::Task<> SupabaseNoteRepository::delete_(QDate day)
{
    return m_notes->deleteWhere({{u"day"_s, dayKey(day)}});
}

} // namespace velto
