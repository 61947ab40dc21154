#pragma once

#include "pg_transaction.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of storage objects, kept in the cluster (localbase_storage.object_bytes) by the
// object's id, never by its path, which comes from the request. Deleting the object's row
// deletes its bytes. Both run as the cluster's owner (PgTransaction::actAsOwner).
namespace velto::gateway::object_bytes {

void store(PgTransaction &transaction, const QString &objectId, const QByteArray &bytes);
[[nodiscard]] std::optional<QByteArray> load(PgTransaction &transaction, const QString &objectId);

} // namespace velto::gateway::object_bytes
