/*
 * Fills a local store through its repositories with as many plain records as a test asked for,
 * blocking on each task so that nothing is still being written on return. The database, opened on
 * `folder`, is shared by the repositories and closed last.
 */
#include "kept_locally.h"

#include "data/database/local_database.h"
#include "data/photos/file_photo_store.h"
#include "models/photo_file_name.h"
#include "repositories/local_event_repository.h"
#include "repositories/local_photo_repository.h"
#include "repositories/local_theme_repository.h"
#include "test_pictures.h"
#include "test_records.h"
#include "wait_for_task.h"

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

void keepLocally(const QString &folder, const KeptLocally &kept)
{
    const QDate day(2025, 3, 3);
    const QDateTime start = day.startOfDay();
    const auto store = std::make_shared<LocalDatabase>([folder] { return folder; });
    QList<Event> events;
    // Starts are an hour apart: the third event, i = 2, begins 7200 seconds after the start of the
    // day.
    for (int i = 0; i < kept.events; ++i)
        events.append(plainEvent(u"이 기기의 일정"_s, start.addSecs(3600 * i)));
    waitForTask(LocalEventRepository(store).saveAll(events));
    for (int i = 0; i < kept.memos; ++i)
        waitForTask(
            LocalNoteRepository(store).save(DayNote{.day = day.addDays(i), .text = u"메모"_s, .updatedAt = start}));
    QList<DayPhoto> photos;
    for (int i = 0; i < kept.photos; ++i) {
        DayPhoto photo = plainPhoto(day, start.addSecs(i));
        photo.fileName = newPhotoFileName();
        // The picture goes to the default photo store, not to `folder`, and exists before the row
        // naming it is added.
        waitForTask(FilePhotoStore().writeNamed(photo.fileName, encoded(quarters({400, 300}), "jpeg")));
        photos.append(photo);
    }
    waitForTask(LocalPhotoRepository(store).addAll(photos));
    if (kept.ownTheme) {
        waitForTask(LocalThemeRepository(store).save(
            EventTheme{.id = newId(), .name = u"내 테마"_s, .colorValue = 0xFF6FA8DC, .sortOrder = 9}));
    }
    waitForTask(store->close());
}

} // namespace velto::test
