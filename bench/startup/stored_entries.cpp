/*
 * Measures how long the host takes to show its calendar over stores of different sizes.
 * timeStoredEntries seeds each store once as a StoredEntries, then launches the host over them in
 * turn; each launch gets its own copy of the store file, so no run sees what an earlier one wrote.
 * A launch without the expected stamp throws, which ends the whole measurement.
 */
#include "stored_entries.h"

#include "base/app_paths.h"
#include "data/database/local_database.h"
#include "finish.h"
#include "first_frame_launch.h"
#include "first_frame_report.h"
#include "month_entries.h"
#include "repositories/local_event_repository.h"
#include "samples.h"
#include "screens/calendar/screen/entries_shown_report.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {
namespace {

// Applies to each launch, not to the whole series.
constexpr std::chrono::seconds kLaunchLimit{60};

// Why a launch showed no calendar: how the program ended, or that it was still running, and the
// last of what it wrote to its error output.
std::string launchFailure(const QString &program, int entries, bool ended, const QProcess &process,
                          const QString &errors)
{
    QString why = u"%1 showed no calendar over %2 stored entries"_s.arg(program).arg(entries);
    if (!ended)
        why += u" within %1 s"_s.arg(kLaunchLimit.count());
    else if (process.exitStatus() == QProcess::CrashExit)
        why += u" and crashed"_s;
    else
        why += u" and ended with exit code %1"_s.arg(process.exitCode());
    QFile file(errors);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.readAll();
        // The cut counts bytes, so it may fall inside a multi-byte character; fromUtf8 then puts a
        // replacement character there instead of failing.
        why += u"; its last errors:\n"_s + QString::fromUtf8(text.right(2000));
    }
    return why.toStdString();
}

// A store file of `count` entries around the month the program opens on.
class StoredEntries
{
public:
    // Seeds the store through the program's own repository and closes it again, so that the
    // finished file lies in m_folder for timeToShown to copy. Throws when the folder cannot be
    // made.
    explicit StoredEntries(int count) : m_count(count)
    {
        // A count of 0 writes no store, and timeToShown then copies nothing.
        if (count == 0)
            return;
        if (!m_folder.isValid())
            throw std::runtime_error("no temporary folder for the store");
        // Set before the database is used, because the store has to land in m_folder, where
        // timeToShown looks for it.
        setAppDataFolder(m_folder.path());
        const auto database = std::make_shared<LocalDatabase>();
        LocalEventRepository events(database);
        // The entries are placed relative to the first of the current month: a run on 17 May seeds
        // around 1 May.
        const QDate today = QDate::currentDate();
        finish(u"the seed of %1 entries"_s.arg(count),
               events.saveAll(seededEntries(count, QDate(today.year(), today.month(), 1))));
        // Closed before any launch, since timeToShown copies this one file and needs the entries
        // complete in it.
        finish(u"the store to close"_s, database->close());
        setAppDataFolder(QString());
    }

    [[nodiscard]] int count() const { return m_count; }

    // Starts the program in a new home holding a copy of the store and gives the milliseconds from
    // just before the start to the calendar's first day cell drawn with entries, or over no store
    // to its first day cell drawn.
    [[nodiscard]] double timeToShown(const QString &program) const
    {
        QTemporaryDir home;
        if (!home.isValid())
            throw std::runtime_error("no temporary folder for the program's home");
        const QString data = home.filePath(u".local/share/velto"_s);
        // The folder is made first because QFile::copy does not create missing folders. With a
        // count of 0 the whole step is skipped and the home stays without a data folder.
        if (m_count > 0 && (!QDir().mkpath(data) || !QFile::copy(m_folder.filePath(LocalDatabase::fileName),
                                                                 QDir(data).filePath(LocalDatabase::fileName))))
            throw std::runtime_error("cannot copy the store into the program's home");
        QProcessEnvironment environment = firstStartEnvironment(home.path());
        environment.insert(QString::fromLatin1(kEntriesShownVariable), u"1"_s);
        QProcess process;
        process.setProgram(program);
        process.setProcessEnvironment(environment);
        // Kept for a launch that shows no calendar, to say why.
        const QString errors = home.filePath(u"stderr.txt"_s);
        process.setStandardErrorFile(errors);
        // Taken after the copy, so the time to copy a large store does not count.
        const std::int64_t started = monotonicNanoseconds();
        process.start();
        // An empty store never draws a day cell with entries, so waiting for that stamp would only
        // run into the limit; the plain calendar stamp is awaited instead.
        const std::optional<std::int64_t> shown =
            readStamp(process, m_count > 0 ? kEntriesShownPrefix : kCalendarDrawnPrefix, QDeadlineTimer(kLaunchLimit));
        // Noted before the kill, after which every process has ended and launchFailure could no
        // longer tell a timeout from an exit.
        const bool ended = process.state() == QProcess::NotRunning;
        process.kill();
        process.waitForFinished();
        if (!shown)
            throw std::runtime_error(launchFailure(program, m_count, ended, process, errors));
        return static_cast<double>(*shown - started) / 1e6;
    }

private:
    int m_count;
    // Holds the seeded store for all launches and is deleted with this object.
    QTemporaryDir m_folder;
};

} // namespace

void timeStoredEntries(QTextStream &out, const QString &host, int runs)
{
    // Seeding happens here, before any launch is timed.
    const std::array<StoredEntries, 3> stores{StoredEntries(0), StoredEntries(10'000), StoredEntries(100'000)};
    std::array<Samples, 3> times;
    // One uncounted launch over each store as a warm-up.
    for (const StoredEntries &store : stores)
        (void)store.timeToShown(host);
    // The stores take turns within each round, so a slow spell of the machine weighs on all three
    // rather than on one.
    for (int run = 0; run < runs; ++run) {
        for (std::size_t at = 0; at < stores.size(); ++at)
            times[at].add(stores[at].timeToShown(host));
    }
    out << Qt::endl
        << "Process start until the calendar shows its entries (offscreen, a new home with the store for every"
        << " launch), in ms" << Qt::endl;
    const double empty = times[0].median();
    // Matched to `stores` by index: 1.2 belongs to 10,000 entries and 1.5 to 100,000.
    constexpr std::array<double, 3> kAims{1.0, 1.2, 1.5};
    for (std::size_t at = 0; at < stores.size(); ++at) {
        const int count = stores[at].count();
        // A field width holds for every item that follows, so it goes back to 0 before the free
        // text and the line end.
        out << qSetFieldWidth(24) << Qt::left
            << (count == 0 ? u"empty data folder"_s : u"%1 stored"_s.arg(QLocale(QLocale::English).toString(count)))
            << qSetFieldWidth(10) << Qt::right << QString::number(times[at].median(), 'f', 1)
            << QString::number(times[at].min(), 'f', 1) << QString::number(times[at].max(), 'f', 1)
            << qSetFieldWidth(0);
        if (count > 0) {
            // Medians of 460 ms over 400 ms give 1.15, which meets an aim of 1.2.
            const double ratio = times[at].median() / empty;
            out << "   " << QString::number(ratio, 'f', 2) << "x empty; aim at most " << kAims[at]
                << "x: " << (ratio <= kAims[at] ? "met" : "missed");
        }
        out << Qt::endl;
    }
}

} // namespace velto::bench
