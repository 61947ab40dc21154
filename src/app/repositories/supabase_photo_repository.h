#pragma once

#include "repositories/note_repository.h"
#include "repositories/photo_repository.h"

#include <memory>

namespace velto {

class RemoteTable;

// The signed-in user's day photo records in the backend table `day_photos`, listed by when
// they were added.
class SupabasePhotoRepository : public PhotoRepository
{
public:
    explicit SupabasePhotoRepository(std::unique_ptr<RemoteTable> photos);
    ~SupabasePhotoRepository() override;

    [[nodiscard]] ListStream<DayPhoto> watchAll() override;
    // One request for all of them.
    [[nodiscard]] QCoro::Task<> addAll(QList<DayPhoto> photos) override;
    // Through the backend procedure "add_day_photos", which counts under a lock of the user's
    // photo writes.
    [[nodiscard]] QCoro::Task<> addWithinLimits(QList<DayPhoto> photos) override;
    [[nodiscard]] QCoro::Task<> delete_(QString id) override;
    [[nodiscard]] QCoro::Task<> setEvent(QString photoId, std::optional<QString> eventId) override;

private:
    std::unique_ptr<RemoteTable> m_photos;
};

// The signed-in user's day memos in the backend table `day_notes`, one row per day key.
class SupabaseNoteRepository : public NoteRepository
{
public:
    explicit SupabaseNoteRepository(std::unique_ptr<RemoteTable> notes);
    ~SupabaseNoteRepository() override;

    [[nodiscard]] ListStream<DayNote> watchAll() override;
    [[nodiscard]] QCoro::Task<> save(DayNote note) override;
    [[nodiscard]] QCoro::Task<> delete_(QDate day) override;

private:
    std::unique_ptr<RemoteTable> m_notes;
};

} // namespace velto
