#include "change_views.h"

#include <QJsonDocument>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray identityKey(const Identity &identity)
{
    return dbRoleName(identity.role) + ' ' + QJsonDocument(identity.claims).toJson(QJsonDocument::Compact);
}

} // namespace

ChangeViews::ChangeViews(PgConnection &database, const QList<RowChange> &changes) : m_database(database)
{
    QList<qint64> changeIds;
    QList<qint64> tableIds;
    for (const RowChange &change : changes) {
        changeIds.append(change.id);
        if (!tableIds.contains(change.tableId)) {
            tableIds.append(change.tableId);
        }
    }
    m_changeIds = sqlArray(changeIds);
    m_tableIds = sqlArray(tableIds);
}

std::optional<QJsonArray> ChangeViews::columnsFor(const Identity &identity, const RowChange &change)
{
    const QByteArray key = identityKey(identity);
    auto found = m_judgements.constFind(key);
    if (found == m_judgements.constEnd()) {
        found = m_judgements.insert(key, judge(identity));
    }
    if (!found->visibleChanges.contains(change.id)) {
        return std::nullopt;
    }
    return found->columnsByTable.value(change.tableId);
}

ChangeViews::Judgement ChangeViews::judge(const Identity &identity)
{
    if (!m_transaction) {
        m_transaction.emplace(m_database);
        m_transaction->exec("select localbase_realtime.stage_changes($1::bigint[])"_ba, {m_changeIds});
    }
    // Each identity's role and claims replace the last one's; the rollback ends them all.
    m_transaction->actAs(identity);
    const PgResult result = m_transaction->exec("select table_id, array_to_string(change_ids, ','), columns "
                                                "from localbase_realtime.visible_changes($1::oid[])"_ba,
                                                {m_tableIds});
    Judgement judgement;
    for (int row = 0; row < result.rowCount(); ++row) {
        for (const QByteArray &changeId : result.value(row, 1).split(',')) {
            judgement.visibleChanges.insert(changeId.toLongLong());
        }
        judgement.columnsByTable.insert(result.value(row, 0).toLongLong(),
                                        QJsonDocument::fromJson(result.value(row, 2)).array());
    }
    return judgement;
}

} // namespace velto::gateway
