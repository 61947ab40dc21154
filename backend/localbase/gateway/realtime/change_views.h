#pragma once

#include "identity.h"
#include "pg_connection.h"
#include "row_change.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QSet>

#include <optional>

namespace velto::gateway {

// What each identity may see of a batch of changes, judged once per identity. Row-level security
// decides: the shown rows wait on their tables' stages (backend/localbase/shim/after/) in a
// transaction that is rolled back, and are read there as each subscriber. The statements travel
// together, so a batch costs one round trip to the database however many identities judge it.
class ChangeViews
{
public:
    // Judges the changes for each of the identities, staging them on the stages of their tables
    // (by the tables' oids); throws PgException when the database cannot tell.
    ChangeViews(PgConnection &database, const QHash<qint64, QByteArray> &stages, const QList<RowChange> &changes,
                const QList<Identity> &identities);

    // The {name, type} of each column of the change's table that the identity may read; none
    // when it may not see the change's row, or was not among those judged.
    [[nodiscard]] std::optional<QJsonArray> columnsFor(const Identity &identity, const RowChange &change) const;

private:
    struct Judgement {
        QSet<qint64> visibleChanges;
        QHash<qint64, QJsonArray> columnsByTable;
    };

    [[nodiscard]] static Judgement judgementOf(const PgResult &visible);

    QHash<QByteArray, Judgement> m_judgements; // by identity
};

} // namespace velto::gateway
