#include "change_views.h"

#include "pg_transaction.h"

#include <QJsonDocument>

#include <vector>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray identityKey(const Identity &identity)
{
    return dbRoleName(identity.role) + ' ' + QJsonDocument(identity.claims).toJson(QJsonDocument::Compact);
}

// Puts the shown row of each of these changes of the table (the new row; the old one of a delete)
// on the table's stage, as the owner. One text per stage, so its plan is kept.
PgStatement staging(const QByteArray &stage, const QList<qint64> &changeIds, qint64 tableId)
{
    return {"insert into "_ba + stage +
                " select r.* from localbase_realtime.changes c, jsonb_populate_record(null::"_ba + stage +
                ", coalesce(c.record, c.old_record) || jsonb_build_object('localbase_change_id', c.id)) r "
                "where c.id = any ($1::bigint[]) and c.table_id::oid = $2::oid"_ba,
            {sqlArray(changeIds), QByteArray::number(tableId)}};
}

} // namespace

ChangeViews::ChangeViews(PgConnection &database, const QHash<qint64, QByteArray> &stages,
                         const QList<RowChange> &changes, const QList<Identity> &identities)
{
    QList<qint64> changeIds;
    QList<qint64> tableIds;
    for (const RowChange &change : changes) {
        changeIds.append(change.id);
        if (!tableIds.contains(change.tableId)) {
            tableIds.append(change.tableId);
        }
    }
    QList<PgStatement> statements{{"begin"_ba, {}}};
    for (const qint64 tableId : std::as_const(tableIds)) {
        // Without a stage (a table published after the start) no one sees the table's changes.
        if (const QByteArray stage = stages.value(tableId); !stage.isEmpty()) {
            statements.append(staging(stage, changeIds, tableId));
        }
    }
    QHash<QByteArray, qsizetype> visibleAt; // each identity's answer among the statements'
    for (const Identity &identity : identities) {
        const QByteArray key = identityKey(identity);
        if (visibleAt.contains(key)) {
            continue;
        }
        // Each identity's role and claims replace the last one's; the rollback ends them all.
        statements.append(actingAs(identity));
        visibleAt.insert(key, statements.size());
        statements.append({"select table_id, array_to_string(change_ids, ','), columns "
                           "from localbase_realtime.visible_changes($1::oid[])"_ba,
                           {sqlArray(tableIds)}});
    }
    statements.append({"rollback"_ba, {}});
    std::vector<PgResult> results;
    try {
        results = database.execAll(statements);
    } catch (const PgException &) {
        rollBack(database);
        throw;
    }
    for (auto entry = visibleAt.cbegin(); entry != visibleAt.cend(); ++entry) {
        m_judgements.insert(entry.key(), judgementOf(results[std::size_t(entry.value())]));
    }
}

std::optional<QJsonArray> ChangeViews::columnsFor(const Identity &identity, const RowChange &change) const
{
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
        for (const QByteArray &changeId : visible.value(row, 1).split(',')) {
            judgement.visibleChanges.insert(changeId.toLongLong());
        }
        judgement.columnsByTable.insert(visible.value(row, 0).toLongLong(),
                                        QJsonDocument::fromJson(visible.value(row, 2)).array());
    }
    return judgement;
}

} // namespace velto::gateway
