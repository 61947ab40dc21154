/*
 * Starts a program in a temporary home and measures the time until it prints a stamp on its
 * standard output. launchToFirstFrame prepares the environment, notes the clock, starts the
 * process and waits in readFirstFrame, which leaves the line parsing to readStamp. The stamp is
 * subtracted from a time taken here, so both must come from the same monotonic clock.
 */
#include "first_frame_launch.h"

#include "first_frame_report.h"

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

QProcessEnvironment firstStartEnvironment(const QString &home)
{
    // Built on the system's environment; insert replaces an inherited value of the same name.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_DATA_HOME"_s, home + u"/.local/share"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/.config"_s);
    environment.insert(u"XDG_CACHE_HOME"_s, home + u"/.cache"_s);
    // The temporary folder is the user's alone, as a runtime folder must be.
    environment.insert(u"XDG_RUNTIME_DIR"_s, home);
    environment.insert(u"VELTO_SUPABASE_URL"_s, QString());
    environment.insert(u"VELTO_SUPABASE_KEY"_s, QString());
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(QString::fromLatin1(kFirstFrameVariable), u"1"_s);
    return environment;
}

std::optional<std::int64_t> readStamp(QProcess &process, const QByteArray &prefix, QDeadlineTimer deadline)
{
    // Lines already buffered are taken before waiting, since no new data may follow them. The
    // remaining time is asked for anew at each wait, so chatty output cannot stretch the deadline.
    while (process.canReadLine() || process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (!line.startsWith(prefix))
                continue;
            bool ok = false;
            const std::int64_t stamp = line.sliced(prefix.size()).toLongLong(&ok);
            // A line with the prefix but no whole number after it is passed over.
            if (ok)
                return stamp;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> readFirstFrame(QProcess &process, QDeadlineTimer deadline)
{
    return readStamp(process, QByteArray(kFirstFramePrefix), deadline);
}

namespace {

// The process's resident memory in megabytes, from its status; 0 when it cannot be read.
double residentMegabytes(qint64 processId)
{
    QFile status(u"/proc/%1/status"_s.arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // readLine keeps the line break, so an empty result means the end or a read error, not a blank
    // line.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // The figure is in kB: "VmRSS:   51200 kB" gives 51200 / 1024 = 50.
        if (line.startsWith("VmRSS:"))
            return line.sliced(6).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

} // namespace

FirstFrame launchToFirstFrame(const QString &program, std::chrono::milliseconds limit)
{
    QTemporaryDir home;
    if (!home.isValid())
        throw std::runtime_error("no temporary folder for the program's home");
    QProcess process;
    process.setProgram(program);
    process.setProcessEnvironment(firstStartEnvironment(home.path()));
    process.setStandardErrorFile(QProcess::nullDevice());
    const std::int64_t started = monotonicNanoseconds();
    process.start();
    const std::optional<std::int64_t> frame = readFirstFrame(process, QDeadlineTimer(limit));
    // Read before the kill, while the process still has resident memory to report.
    const double resident = frame ? residentMegabytes(process.processId()) : 0;
    process.kill();
    process.waitForFinished();
    if (!frame)
        throw std::runtime_error(program.toStdString() + " drew no first frame");
    return {.milliseconds = static_cast<double>(*frame - started) / 1e6, .residentMegabytes = resident};
}

} // namespace velto::bench
