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
#include <vector>

namespace velto::gateway {

// What each identity may see of a batch of changes, judged once per identity. Row-level security
// decides: the shown rows wait on their tables' stages (backend/localbase/shim/after/) in a
// transaction that is rolled back, and are read there as each subscriber. The statements travel
// together, so a batch costs one round trip to the database however many identities judge it.
class ChangeViews
{
public:
    // The statements that ask, for each of the identities, which of the changes staged before
    // them it may see, among the changes of these tables (oids); the caller stages the changes
    // and rolls the transaction back.
    struct Judging {
        QList<PgStatement> statements;
        QHash<QByteArray, qsizetype> answerAt; // each identity's answer among the statements
    };
    [[nodiscard]] static Judging judging(const QList<Identity> &identities, const QList<qint64> &tableIds);

    // Stages these changes, or the oldest queued ones read as oldestRowChanges reads them, which
    // in a repeatable read transaction are the ones that it read.
    [[nodiscard]] static PgStatement staging(const QList<qint64> &changeIds);
    [[nodiscard]] static PgStatement stagingOldest(int limit, const QList<qint64> &skipped);

    // Judges the changes for each of the identities in a round trip of its own; throws
    // PgException when the database cannot tell.
    ChangeViews(PgConnection &database, const QList<RowChange> &changes, const QList<Identity> &identities);
    // Takes the judging's answers, which begin at `first` among the results.
    ChangeViews(const std::vector<PgResult> &results, qsizetype first, const Judging &judging);

    // Whether the identity was among those judged.
    [[nodiscard]] bool judged(const Identity &identity) const;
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
