/*
 * Collects statement texts by hooking into SQLite. The constructor registers an automatic
 * extension, SQLite runs it for each connection opened afterwards, and it installs a trace
 * callback that hands every starting statement to the log. The mutex covers the recording flag and
 * the runs, as statements may start on another thread.
 */
#include "statement_log.h"

#include <sqlite3.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

// SQLite's automatic extensions take no context of their own.
StatementLog *s_log = nullptr;

// The text is the unexpanded SQL, with placeholders in place of bound values, so inserts of
// different rows count as one text.
int traceStatement(unsigned, void *log, void *, void *sql)
{
    static_cast<StatementLog *>(log)->note(static_cast<const char *>(sql));
    return 0;
}

int traceConnection(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    return sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &traceStatement, s_log);
}

// SQLite declares the entry point without parameters and calls it with the three above.
const auto kEntryPoint = reinterpret_cast<void (*)()>(&traceConnection);

} // namespace

StatementLog::StatementLog()
{
    if (s_log != nullptr)
        throw std::logic_error("one statement log at a time");
    s_log = this;
    if (sqlite3_auto_extension(kEntryPoint) != SQLITE_OK)
        throw std::runtime_error("cannot trace SQLite connections");
}

StatementLog::~StatementLog()
{
    // This reaches later connections only. One already open still holds this log's address, so it
    // must run no statement from here on.
    sqlite3_cancel_auto_extension(kEntryPoint);
    s_log = nullptr;
}

void StatementLog::setRecording(bool recording)
{
    const std::lock_guard lock(m_mutex);
    m_recording = recording;
}

QStringList StatementLog::take()
{
    const std::lock_guard lock(m_mutex);
    QStringList lines;
    for (const auto &[sql, times] : m_runs)
        lines.append(u"%1 × %2"_s.arg(times).arg(sql));
    m_runs.clear();
    return lines;
}

void StatementLog::note(const char *sql)
{
    const std::lock_guard lock(m_mutex);
    if (!m_recording)
        return;
    QString text = QString::fromUtf8(sql);
    // Only the last run is compared, which keeps the order: A, A, B, A becomes 2 × A, 1 × B, 1 ×
    // A.
    if (!m_runs.empty() && m_runs.back().first == text)
        ++m_runs.back().second;
    else
        m_runs.emplace_back(std::move(text), 1);
}

} // namespace velto::bench
