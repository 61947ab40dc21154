#pragma once

#include "change_binding.h"
#include "pg_connection.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::gateway {

// The tables whose changes are streamed (the publication "supabase_realtime") with their
// columns and stages, read once when the gateway starts.
class PublishedTables
{
public:
    [[nodiscard]] static PublishedTables load(PgConnection &database);

    // Why a subscription cannot be served by these tables, or nothing when it can.
    [[nodiscard]] std::optional<QString> problemWith(const ChangeBinding &binding) const;
    // The tables' oids; each has a stage (backend/localbase/shim/after/).
    [[nodiscard]] QList<qint64> oids() const;

private:
    struct Table {
        QString schema;
        QString name;
        QStringList columns;
        qint64 oid = 0;
    };
    QList<Table> m_tables;
};

} // namespace velto::gateway
