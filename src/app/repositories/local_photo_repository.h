#pragma once

#include "repositories/note_repository.h"
#include "repositories/photo_repository.h"

#include <memory>

namespace velto {

class LocalDatabase;

// Day photo records in the local file's `day_photos` table, listed by when they were added.
class LocalPhotoRepository : public PhotoRepository
{
public:
    explicit LocalPhotoRepository(std::shared_ptr<LocalDatabase> database);

    [[nodiscard]] ListStream<DayPhoto> watchAll() override;
    // The rows as the file holds them now, read once: a watch nobody followed for a while first
    // replays the list it had then.
    [[nodiscard]] QCoro::Task<QList<DayPhoto>> readAll();
    // One transaction; a stored id is replaced with the whole new row.
    [[nodiscard]] QCoro::Task<> addAll(QList<DayPhoto> photos) override;
    // Counted in the same transaction; this file holds no account, so only the entries' limit.
    [[nodiscard]] QCoro::Task<> addWithinLimits(QList<DayPhoto> photos) override;
    [[nodiscard]] QCoro::Task<> delete_(QString id) override;
    [[nodiscard]] QCoro::Task<> setEvent(QString photoId, std::optional<QString> eventId) override;

private:
    std::shared_ptr<LocalDatabase> m_database;
};

// Day memos in the local file's `day_notes` table, one row per day key.
class LocalNoteRepository : public NoteRepository
{
public:
    explicit LocalNoteRepository(std::shared_ptr<LocalDatabase> database);

    [[nodiscard]] ListStream<DayNote> watchAll() override;
    [[nodiscard]] QCoro::Task<> save(DayNote note) override;
    [[nodiscard]] QCoro::Task<> delete_(QDate day) override;

private:
    std::shared_ptr<LocalDatabase> m_database;
};

} // namespace velto
