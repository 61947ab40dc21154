#pragma once

#include "support/list_recorder.h"
#include "support/raw_file.h"
#include "support/settle.h"
#include "support/test_values.h"
#include "support/wait_for_task.h"

#include "data/database/local_database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace velto::test {

// A fresh local store in a temporary folder, with a plain second connection to look at its rows.
class LocalStoreTest : public ::testing::Test
{
protected:
    // Rows as '|'-joined columns, NULL as "NULL", read straight from the file.
    [[nodiscard]] QStringList rows(const QString &sql)
    {
        settle(*m_database); // the file exists once the store has run a statement
        RawFile file(m_folder.filePath(LocalDatabase::fileName));
        return file.rows(sql);
    }
    void exec(const QString &sql)
    {
        settle(*m_database);
        RawFile file(m_folder.filePath(LocalDatabase::fileName));
        file.exec(sql);
    }

    QTemporaryDir m_folder;
    std::shared_ptr<LocalDatabase> m_database =
        std::make_shared<LocalDatabase>([folder = m_folder.path()] { return folder; });
};

// Unix seconds of a local date-time, as a stored row shows it.
inline QString seconds(const QDateTime &dateTime)
{
    return QString::number(dateTime.toSecsSinceEpoch());
}

} // namespace velto::test
