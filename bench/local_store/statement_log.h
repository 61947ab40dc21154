#pragma once

#include <QString>
#include <QStringList>

#include <mutex>
#include <utility>
#include <vector>

namespace velto::bench {

// The SQL texts that SQLite connections start while recording is on, in order; a text repeated
// back to back is kept once with its count. Every connection opened while the log exists is
// traced, the local store's worker connection as much as a plain one. One log at a time.
class StatementLog
{
public:
    StatementLog();
    ~StatementLog();
    StatementLog(const StatementLog &) = delete;
    StatementLog &operator=(const StatementLog &) = delete;

    void setRecording(bool recording);
    // What was recorded since the last call, one line per run of a text: "3 × INSERT …".
    [[nodiscard]] QStringList take();

    // From SQLite's trace, on whichever thread runs the statement.
    void note(const char *sql);

private:
    std::mutex m_mutex;
    bool m_recording = false;
    std::vector<std::pair<QString, int>> m_runs;
};

} // namespace velto::bench
