#pragma once

#include "identity.h"
#include "pg_connection.h"
#include "pg_transaction.h"
#include "row_change.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QSet>

#include <optional>

namespace velto::gateway {

// What each identity may see of a batch of changes, judged once per identity in one query.
// Row-level security decides: the shown rows wait on their tables' stages in a transaction that
// is rolled back when this object goes, and are read there as each subscriber.
class ChangeViews
{
public:
    ChangeViews(PgConnection &database, const QList<RowChange> &changes);
    ChangeViews(const ChangeViews &) = delete;
    ChangeViews &operator=(const ChangeViews &) = delete;

    // The {name, type} of each column of the change's table that the identity may read; none
    // when it may not see the change's row. Throws PgException when the database cannot tell.
    [[nodiscard]] std::optional<QJsonArray> columnsFor(const Identity &identity, const RowChange &change);

private:
    struct Judgement {
        QSet<qint64> visibleChanges;
        QHash<qint64, QJsonArray> columnsByTable;
    };

    [[nodiscard]] Judgement judge(const Identity &identity);

    PgConnection &m_database;
    QByteArray m_changeIds; // as SQL arrays
    QByteArray m_tableIds;
    std::optional<PgTransaction> m_transaction;
    QHash<QByteArray, Judgement> m_judgements; // by identity
};

} // namespace velto::gateway
