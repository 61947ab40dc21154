#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace velto::test {

// A database file opened with plain SQLite, to build old files and inspect results without the
// layer under test.
class RawFile
{
public:
    explicit RawFile(const QString &path);
    ~RawFile();
    RawFile(const RawFile &) = delete;
    RawFile &operator=(const RawFile &) = delete;

    // Runs statements; fails the test on an error.
    void exec(const QString &sql);
    // Every row as its columns joined with '|', NULL written as "NULL".
    [[nodiscard]] QStringList rows(const QString &sql);
    [[nodiscard]] qint64 userVersion();

private:
    sqlite3 *m_db = nullptr;
};

} // namespace velto::test
