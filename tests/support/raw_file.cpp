/*
 * Wraps one SQLite connection for tests, reporting errors as non-fatal GoogleTest failures, so a
 * test goes on after a failed call.
 */
#include "support/raw_file.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

RawFile::RawFile(const QString &path)
{
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &m_db), SQLITE_OK) << path.toStdString();
}

RawFile::~RawFile()
{
    sqlite3_close(m_db);
}

void RawFile::exec(const QString &sql)
{
    // SQLite allocates this message, so it is released with sqlite3_free, which accepts null, once
    // it has been printed.
    char *error = nullptr;
    EXPECT_EQ(sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
        << (error != nullptr ? error : "") << " in " << sql.toStdString();
    sqlite3_free(error);
}

QStringList RawFile::rows(const QString &sql)
{
    QStringList rows;
    sqlite3_stmt *statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(m_db);
    // A failed prepare leaves the statement null and gives an empty list. A row of 1, NULL and 'a'
    // becomes "1|NULL|a".
    while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
        QStringList columns;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
            columns.append(text != nullptr ? QString::fromUtf8(text) : u"NULL"_s);
        }
        rows.append(columns.join(u'|'));
    }
    // Needed before the destructor: sqlite3_close refuses to close a connection with open
    // statements.
    sqlite3_finalize(statement);
    return rows;
}

qint64 RawFile::userVersion()
{
    const QStringList version = rows(u"PRAGMA user_version"_s);
    return version.isEmpty() ? -1 : version.front().toLongLong();
}

} // namespace velto::test
