#pragma once

#include "rest_sql.h"
#include "schema_cache.h"

#include <QJsonObject>

// Calls of functions in "public" with named arguments from a JSON object, typed by the
// function's own signature the way PostgREST does it (json_to_record), so a value of the wrong
// type fails in PostgreSQL before the function runs.
namespace velto::gateway::rpc_call {

// The function of that name whose input arguments cover the keys and whose arguments without
// a default are all given. Throws RestError (PGRST202, 404) when there is none.
[[nodiscard]] const FunctionInfo &find(const SchemaCache &schema, const QString &name, const QJsonObject &arguments);

// The call of a function that does not return a set; its one value is the reply's JSON text: an
// object for a function returning a row, else the JSON of the value (nothing for void).
// argumentsText is the JSON text of the arguments object.
[[nodiscard]] SqlStatement statement(const FunctionInfo &function, const QJsonObject &arguments,
                                     const QByteArray &argumentsText);
// The call of a function returning a set, the range of its rows only: the rows as one JSON array
// (objects for rows of several columns), their number and the number of all rows it returned.
[[nodiscard]] SqlStatement setStatement(const FunctionInfo &function, const QJsonObject &arguments,
                                        const QByteArray &argumentsText, const RowRange &range);

} // namespace velto::gateway::rpc_call
