/*
 * Writes and reads object bytes through the caller's transaction, as hex text in both directions
 * because a text parameter cannot carry a NUL byte. Storing again under the same id replaces the
 * bytes.
 */
#include "object_bytes.h"

namespace velto::gateway::object_bytes {

using namespace Qt::Literals::StringLiterals;

void store(PgTransaction &transaction, const QString &objectId, const QByteArray &bytes)
{
    transaction.exec(R"sql(
insert into localbase_storage.object_bytes (object_id, bytes) values ($1::uuid, decode($2, 'hex'))
on conflict (object_id) do update set bytes = excluded.bytes
)sql"_ba,
                     {objectId.toUtf8(), bytes.toHex()});
}

std::optional<QByteArray> load(PgTransaction &transaction, const QString &objectId)
{
    const PgResult found = transaction.exec(
        "select encode(bytes, 'hex') from localbase_storage.object_bytes where object_id = $1::uuid"_ba,
        {objectId.toUtf8()});
    // No row means nothing was stored, while a stored empty object gives an empty array.
    if (found.rowCount() == 0) {
        return std::nullopt;
    }
    return QByteArray::fromHex(found.value(0, 0));
}

} // namespace velto::gateway::object_bytes
