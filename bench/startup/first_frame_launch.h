#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

namespace velto::bench {

// A first start: the offscreen platform, `home` as a new empty home (no settings, no store), no
// backend, and the first frame reported.
[[nodiscard]] QProcessEnvironment firstStartEnvironment(const QString &home);

// Reads the program's output up to its first line that starts with `prefix` and gives the
// monotonic nanoseconds on it; none when the program ends or `deadline` passes first.
[[nodiscard]] std::optional<std::int64_t> readStamp(QProcess &process, const QByteArray &prefix,
                                                    QDeadlineTimer deadline);
// The stamp of the first-frame line.
[[nodiscard]] std::optional<std::int64_t> readFirstFrame(QProcess &process, QDeadlineTimer deadline);

// A program's first frame: when it came and how much memory the program held then.
struct FirstFrame {
    double milliseconds = 0;      // from just before the start
    double residentMegabytes = 0; // VmRSS as the frame was reported
};

// Starts the program for a first start in a temporary home, waits for its first frame and ends it.
// Throws when the program ends, or stays silent for `limit`, first.
[[nodiscard]] FirstFrame launchToFirstFrame(const QString &program, std::chrono::milliseconds limit);

} // namespace velto::bench
