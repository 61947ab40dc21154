#pragma once

#include "keyed_rows.h"
#include "postgrest_query.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

namespace velto::backend {

// Every row the query selects, in the given order, read page by page where the server cuts its
// answers short (a hosted project's max_rows). The order must end with a key, so that no two
// rows tie and pages neither skip nor repeat a row. Each page after the first starts at the
// last row of the one before: when that row is no longer there, rows before it were deleted or
// moved during the read, a later row would slip by, and the read starts over. Once the first
// page says how many rows there are, the later pages are asked for together. Rows that change
// otherwise are the caller's to catch, as changes reported meanwhile. Raises BackendError as
// the query does, and (badReply) when the rows keep moving through several reads.
[[nodiscard]] QCoro::Task<QJsonArray> readAllRows(PostgrestQuery query, QList<RowOrder> order);

// As readAllRows, in the keying's order, with each page's rows keyed as the page arrives,
// whatever the order the pages come in. A read that meets a row it cannot key ends there, and
// gives a read that says so.
[[nodiscard]] QCoro::Task<KeyedRead> readKeyedRows(PostgrestQuery query, RowKeying keying);

// Every row a procedure that returns a set answers, read page by page as above. The procedure
// orders its rows itself, and that order must end with `keyColumns`, which tell its rows apart.
[[nodiscard]] QCoro::Task<QJsonArray> readAllProcedureRows(BackendClient &http, QString name, QJsonObject params,
                                                           QStringList keyColumns);

} // namespace velto::backend
