/*
 * Times the opening of a version-1 file up to the point where its schema is current, once through
 * the local store and once through direct sqlite3 calls. The old file is written once when the
 * case is built, and every run works on its own copy, because an upgrade changes the file for
 * good. Copying comes before the stopwatch starts; the checks of version and row count come after
 * it stops.
 */
#include "bench_case.h"
#include "bench_events.h"
#include "layer_store.h"
#include "old_file.h"
#include "raw_connection.h"
#include "raw_upgrade.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

// The version-1 file that every run starts from, written once and copied for each run.
class OldFile
{
public:
    OldFile(const QString &root, int events) : m_folder(scratchTemplate(root)), m_events(events)
    {
        writeVersion1File(m_folder.filePath(LocalDatabase::fileName), storedEvents(events));
    }

    // A fresh copy as the local store's file in `folder`; its path.
    [[nodiscard]] QString copyInto(const QTemporaryDir &folder) const
    {
        const QString path = folder.filePath(LocalDatabase::fileName);
        // QFile::copy does not overwrite, so the folder must not hold a store file yet; otherwise
        // the run fails here.
        require(QFile::copy(m_folder.filePath(LocalDatabase::fileName), path), "the version-1 file was copied");
        return path;
    }

    [[nodiscard]] int events() const { return m_events; }

private:
    QTemporaryDir m_folder;
    int m_events;
};

const char kCountEvents[] = R"(SELECT count(*) FROM "events")";

} // namespace

BenchCase upgradeCase(const BenchSizes &sizes, const QString &root)
{
    const auto original = std::make_shared<const OldFile>(root, sizes.oldEvents);
    // Captured by value: the lambda outlives this function, and its share of the old file keeps
    // the source folder on disk.
    Side layer = [original, root](Stopwatch &stopwatch, int) {
        const QTemporaryDir folder(scratchTemplate(root));
        (void)original->copyInto(folder);
        stopwatch.start();
        const std::shared_ptr<LocalDatabase> database = openLocalStore(folder.path());
        const double milliseconds = stopwatch.stop();
        require(queryInteger(*database, u"PRAGMA user_version"_s) == LocalDatabase::schemaVersion,
                "the layer upgraded the file");
        require(countEvents(*database) == original->events(), "the layer kept every event");
        // Closed explicitly so that the store is done with the file before the folder is deleted.
        closeLocalStore(*database);
        return milliseconds;
    };
    Side raw = [original, root](Stopwatch &stopwatch, int) {
        const QTemporaryDir folder(scratchTemplate(root));
        const QString path = original->copyInto(folder);
        stopwatch.start();
        // Opening is part of the timed work. Declared after the folder, the connection also closes
        // before the folder is deleted.
        RawConnection connection(path);
        upgradeFromVersion1(connection);
        const double milliseconds = stopwatch.stop();
        // The raw upgrade writes a fixed version, so this check also fails when
        // LocalDatabase::schemaVersion moves on without it.
        require(connection.queryInteger("PRAGMA user_version") == LocalDatabase::schemaVersion,
                "the raw side upgraded the file");
        require(connection.queryInteger(kCountEvents) == original->events(), "the raw side kept every event");
        return milliseconds;
    };
    return BenchCase{
        .label = u"(c) open version-1 file of %1 events"_s.arg(sizes.oldEvents),
        .layer = std::move(layer),
        .raw = std::move(raw),
        .aim = {},
    };
}

} // namespace velto::bench
