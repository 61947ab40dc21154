#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QTimer>

#include <chrono>

namespace velto::bench {

// How long one wait of a benchmark may take: far longer than any step of a full run takes on a
// slow machine, so that only a broken wait gets there.
inline constexpr std::chrono::milliseconds kPatience{120'000};

// Ends the run: `why` on stderr after the program's name, and exit code 1.
[[noreturn]] void failRun(const QString &why);

// The deadline of one wait. Past it the run ends through failRun, naming what did not come, where a
// broken benchmark would otherwise wait for ever. While it lives it fires from the event loop of
// any wait on this thread; a loop that runs no event loop calls check().
class Patience
{
public:
    explicit Patience(QString what, std::chrono::milliseconds limit = kPatience);
    Patience(const Patience &) = delete;
    Patience &operator=(const Patience &) = delete;

    void check() const;

private:
    [[noreturn]] void giveUp() const;

    QString m_what;
    std::chrono::milliseconds m_limit;
    QDeadlineTimer m_deadline;
    QTimer m_timer;
};

} // namespace velto::bench
