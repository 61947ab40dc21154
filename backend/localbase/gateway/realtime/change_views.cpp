/*
 * Builds the statements that stage changes and ask, as each distinct identity, which of them are
 * visible, then keeps the answers by identity. Callers either have a batch judged in its own round
 * trip or put the judging statements into a longer list and pass in the results with the offset
 * where they begin. Both ways need staging before judging and a rollback after it.
 */
#include "change_views.h"

#include "pg_transaction.h"

#include <QJsonDocument>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

// Qt writes object keys in sorted order, so identities with equal role and claims share one key
// and are judged once.
QByteArray identityKey(const Identity &identity)
{
    return dbRoleName(identity.role) + ' ' + QJsonDocument(identity.claims).toJson(QJsonDocument::Compact);
}

} // namespace

ChangeViews::Judging ChangeViews::judging(const QList<Identity> &identities, const QList<qint64> &tableIds)
{
    Judging judging;
    for (const Identity &identity : identities) {
        const QByteArray key = identityKey(identity);
        if (judging.answerAt.contains(key)) {
            continue;
        }
        // Each identity's role and claims replace the last one's; the rollback ends them all.
        judging.statements.append(actingAs(identity));
        // Taken between the two appends, so it is the index of the query and not of the role
        // switch: 1 for the first identity, 3 for the second.
        judging.answerAt.insert(key, judging.statements.size());
        judging.statements.append({"select table_id, array_to_string(change_ids, ','), columns "
                                   "from localbase_realtime.visible_changes($1::oid[])"_ba,
                                   {sqlArray(tableIds)}});
    }
    return judging;
}

PgStatement ChangeViews::staging(const QList<qint64> &changeIds)
{
    return {"select localbase_realtime.stage_changes($1::bigint[])"_ba, {sqlArray(changeIds)}};
}

PgStatement ChangeViews::stagingOldest(int limit, const QList<qint64> &skipped)
{
    // With nothing skipped the array is empty and "<> all" holds for every row, so the oldest are
    // simply taken.
    return {"select localbase_realtime.stage_changes(array(select c.id from localbase_realtime.changes c "
            "where c.id <> all ($2::bigint[]) order by c.id limit $1))"_ba,
            {QByteArray::number(limit), sqlArray(skipped)}};
}

ChangeViews::ChangeViews(PgConnection &database, const QList<RowChange> &changes, const QList<Identity> &identities)
{
    QList<qint64> changeIds;
    QList<qint64> tableIds;
    for (const RowChange &change : changes) {
        changeIds.append(change.id);
        if (!tableIds.contains(change.tableId)) {
            tableIds.append(change.tableId);
        }
    }
    const Judging asked = judging(identities, tableIds);
    // Staging comes before any role switch, so it runs as the connection's own user. Two
    // statements precede the judging here, so the first identity's answer is result 2 + 1 = 3.
    QList<PgStatement> statements{{"begin"_ba, {}}, staging(changeIds)};
    const qsizetype first = statements.size();
    statements.append(asked.statements);
    statements.append({"rollback"_ba, {}});
    std::vector<PgResult> results;
    try {
        results = database.execAll(statements);
    } catch (const PgException &) {
        // A failed statement can leave the transaction open, which would spoil the connection for
        // its next use.
        rollBack(database);
        throw;
    }
    *this = ChangeViews(results, first, asked);
}

ChangeViews::ChangeViews(const std::vector<PgResult> &results, qsizetype first, const Judging &judging)
{
    for (auto entry = judging.answerAt.cbegin(); entry != judging.answerAt.cend(); ++entry) {
        m_judgements.insert(entry.key(), judgementOf(results[std::size_t(first + entry.value())]));
    }
}

bool ChangeViews::judged(const Identity &identity) const
{
    return m_judgements.contains(identityKey(identity));
}

std::optional<QJsonArray> ChangeViews::columnsFor(const Identity &identity, const RowChange &change) const
{
    // An identity that was not judged gets the same answer as one that may not see the row;
    // judged() tells them apart.
    const auto found = m_judgements.constFind(identityKey(identity));
    if (found == m_judgements.constEnd() || !found->visibleChanges.contains(change.id)) {
        return std::nullopt;
    }
    return found->columnsByTable.value(change.tableId);
}

ChangeViews::Judgement ChangeViews::judgementOf(const PgResult &visible)
{
    Judgement judgement;
    for (int row = 0; row < visible.rowCount(); ++row) {
        // Each row stands for one table: ids "7,9" put 7 and 9 into the one set shared by all
        // tables, while the columns are kept under the table's oid.
        for (const QByteArray &changeId : visible.value(row, 1).split(',')) {
            judgement.visibleChanges.insert(changeId.toLongLong());
        }
        judgement.columnsByTable.insert(visible.value(row, 0).toLongLong(),
                                        QJsonDocument::fromJson(visible.value(row, 2)).array());
    }
    return judgement;
}

} // namespace velto::gateway
