/*
 * Times the same attach through two photo services: one over a signed-in user's table and files,
 * the other over a local database alone. Both share one photo store and one picture processor, so
 * they differ only in where records go and whether files are uploaded. The stored photos are
 * removed after each run, so every attach starts from an empty list.
 */
#include "attach_case.h"

#include "bench_client.h"
#include "camera_pictures.h"
#include "data/database/local_database.h"
#include "data/photos/file_photo_store.h"
#include "data/photos/supabase_files.h"
#include "data/remote/calendar_tables.h"
#include "data/remote/supabase_table.h"
#include "finish.h"
#include "images/image_package_processor.h"
#include "repositories/local_photo_repository.h"
#include "repositories/supabase_photo_repository.h"
#include "scoped_app_data.h"
#include "services/photos/photo_service.h"
#include "support/local_backend.h"

#include <QTemporaryDir>
#include <QThread>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

const QSize kCameraSize(4000, 3000);

// Removes every photo, again while a list read right after a write still shows rows of the run.
void clear(const PhotoService &service, PhotoRepository &repository)
{
    // Only an empty list ends the loop well, and it is read anew after each removal. The limit of
    // 50 rounds, with 20 ms between them, turns rows that never go away into a failure instead of
    // an endless wait.
    for (int round = 0; round < 50; ++round) {
        const QList<DayPhoto> left = finish(u"the list of photos left"_s, firstList(repository.watchAll()));
        if (left.isEmpty())
            return;
        finish(u"the photos' removal"_s, service.removeAll(left));
        QThread::msleep(20);
    }
    throw std::runtime_error("photos of the run are left after removing them");
}

[[nodiscard]] Samples timeAttaches(const PhotoService &service, PhotoRepository &repository,
                                   const QList<PhotoInput> &inputs, int repetitions)
{
    Samples times;
    // One run first, uncounted: the decoder, the thread pool and the connection warm up.
    for (int run = -1; run < repetitions; ++run) {
        // The clock covers the attach until its result is in; the count check and the removal come
        // after it.
        const BenchClock::time_point start = BenchClock::now();
        const int added = finish(u"the attach"_s, service.attach(inputs)).added;
        const BenchClock::duration took = BenchClock::now() - start;
        // An attach that skipped pictures would look fast, so a short count ends the whole case.
        if (added != inputs.size())
            throw std::runtime_error("the attach left pictures out");
        // With 5 repetitions the run goes from -1 to 4: six attaches, five counted.
        if (run >= 0)
            times.add(took);
        clear(service, repository);
    }
    return times;
}

} // namespace

AttachFigures measureAttach(test::LocalBackend &backend, int pictures, int repetitions)
{
    const QTemporaryDir folder;
    // The program's data (database, photo folder) in a folder of this case's own.
    const QTemporaryDir data;
    // Declared after the temporary folder and so destroyed before it: the program's data path is
    // reset first, then the folder is deleted.
    const ScopedAppData scoped(data.path());
    QList<PhotoInput> inputs;
    for (const QString &path : writeCameraPictures(folder.path(), u"camera-"_s, pictures, kCameraSize))
        inputs.append(PhotoInput{.path = path, .day = QDate(2025, 5, 5)});

    AttachFigures figures{.pictures = pictures};
    {
        // The inner block lets go of the services, the client and the database before the folders
        // they work in are removed.
        const auto store = std::make_shared<FilePhotoStore>();
        const auto processor = std::make_shared<ImagePackageProcessor>();

        const test::BackendUser user = backend.createUser();
        BenchClient client(backend, user);
        const auto remote = std::make_shared<SupabasePhotoRepository>(
            std::make_unique<SupabaseTable>(*client, CalendarTables::dayPhotos, user.id));
        const PhotoService onBackend(remote, store, processor, std::make_shared<SupabaseFiles>(*client, user.id));

        const auto database = std::make_shared<LocalDatabase>();
        const auto local = std::make_shared<LocalPhotoRepository>(database);
        const PhotoService onDevice(local, store, processor, nullptr);

        figures.onBackend = timeAttaches(onBackend, *remote, inputs, repetitions);
        figures.onDevice = timeAttaches(onDevice, *local, inputs, repetitions);
        // Closed while the data folder is still there, as the database lives in it.
        finish(u"the store to close"_s, database->close());
    }
    return figures;
}

} // namespace velto::bench
