#include "change_views.h"

#include "realtime_log.h"

#include <QJsonDocument>

namespace velto::gateway {

using namespace Qt::StringLiterals;

namespace {

QByteArray identityKey(const Identity &identity)
{
    return dbRoleName(identity.role) + ' ' + QJsonDocument(identity.claims).toJson(QJsonDocument::Compact);
}

PgValue jsonOrNull(const QByteArray &json)
{
    return json.isEmpty() ? PgValue() : PgValue(json);
}

} // namespace

ChangeViews::ChangeViews(PgConnection &database, const RowChange &change) : m_database(database), m_change(change) {}

const std::optional<VisibleChange> &ChangeViews::viewFor(const Identity &identity)
{
    const QByteArray key = identityKey(identity);
    auto found = m_views.constFind(key);
    if (found == m_views.constEnd()) {
        found = m_views.insert(key, stage() ? lookUp(identity) : std::nullopt);
    }
    return *found;
}

bool ChangeViews::stage()
{
    if (m_transaction || m_broken) {
        return !m_broken;
    }
    try {
        m_transaction.emplace(m_database);
        m_transaction->exec("select localbase_realtime.stage_row($1::oid::regclass, $2::jsonb)"_ba,
                            {m_change.tableId, m_change.shownRow()});
        return true;
    } catch (const PgException &exception) {
        qCWarning(lcRealtime) << "cannot stage a change of" << m_change.table << exception.what();
        m_broken = true;
        return false;
    }
}

std::optional<VisibleChange> ChangeViews::lookUp(const Identity &identity)
{
    try {
        // The savepoint ends the identity's role and claims with its lookup.
        m_transaction->exec("savepoint view"_ba);
        m_transaction->actAs(identity);
        const PgResult result =
            m_transaction->exec("select record, old_record, columns, row_text "
                                "from localbase_realtime.visible_change($1::oid::regclass, $2, $3::jsonb)"_ba,
                                {m_change.tableId, m_change.type.toUtf8(), jsonOrNull(m_change.oldRecord)});
        m_transaction->exec("rollback to savepoint view"_ba);
        if (result.rowCount() == 0) {
            return std::nullopt;
        }
        const auto json = [&](int column) { return QJsonDocument::fromJson(result.value(0, column)); };
        return VisibleChange{.record = json(0).object(),
                             .oldRecord = json(1).object(),
                             .columns = json(2).array(),
                             .rowText = json(3).object()};
    } catch (const PgException &exception) {
        qCWarning(lcRealtime) << "cannot judge a change of" << m_change.table << "for a subscriber:" << exception.what();
        try {
            m_transaction->exec("rollback to savepoint view"_ba);
        } catch (const PgException &) {
            m_broken = true;
        }
        return std::nullopt;
    }
}

} // namespace velto::gateway
