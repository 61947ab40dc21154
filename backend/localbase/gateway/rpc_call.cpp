/*
 * Turns a call of a cached function with named arguments into one SQL statement. find picks the
 * overload that fits the argument names, and its result goes to statement or, for a set, to
 * setStatement. Both start from call, which builds the function expression and the source its
 * arguments are read from; rowValue then adds the function itself as a source where its rows are
 * needed. Argument values travel as one bound JSON text, while names and types come from the
 * schema cache.
 */
#include "rpc_call.h"

#include "rest_error.h"

namespace velto::gateway::rpc_call {

using namespace Qt::Literals::StringLiterals;

namespace {

// Compares names, not values or types: no key may be unknown, and each leading argument without a
// default must be present. For f(a, b default 1), the keys {a} and {a, b} fit, while {b} and {a,
// c} do not.
bool accepts(const FunctionInfo &function, const QJsonObject &arguments)
{
    for (const QString &key : arguments.keys()) {
        if (std::none_of(function.arguments.cbegin(), function.arguments.cend(),
                         [&key](const FunctionArgument &argument) { return argument.name == key; })) {
            return false;
        }
    }
    for (int i = 0; i < function.requiredCount; ++i) {
        if (!arguments.contains(function.arguments[i].name)) {
            return false;
        }
    }
    return true;
}

} // namespace

const FunctionInfo &find(const SchemaCache &schema, const QString &name, const QJsonObject &arguments)
{
    // Overloads are tried in the order the cache holds them and the first fit wins, even if a
    // later one fits too. The returned reference points into the cache.
    for (const FunctionInfo *function : schema.functions(name)) {
        if (accepts(*function, arguments)) {
            return *function;
        }
    }
    QStringList keys = arguments.keys();
    keys.sort();
    throw RestError{
        .status = 404,
        .code = u"PGRST202"_s,
        .message = u"Could not find the function public.%1(%2) in the schema cache"_s.arg(name, keys.join(u", "_s)),
        .details = u"Searched for the function public.%1 with the given parameter names"_s.arg(name),
        .hint = {}};
}

namespace {

// The call with its arguments taken from the JSON text, and where it reads them from.
struct Call {
    SqlStatement statement;
    QByteArray function; // public."name"("a" => _a."a", ...)
    QByteArrayList sources;
};

// Walks the signature rather than the JSON keys, so an argument left out is not passed and
// PostgreSQL applies its default. For f(a integer, b text default 'x'), {"a": 1} gives
// public."f"("a" => _a."a") and the source json_to_record($1::json) as _a("a" integer).
Call call(const FunctionInfo &function, const QJsonObject &arguments, const QByteArray &argumentsText)
{
    Call built;
    QByteArrayList passed;
    QByteArrayList record;
    for (const FunctionArgument &argument : function.arguments) {
        if (arguments.contains(argument.name)) {
            const QByteArray name = quoteIdentifier(argument.name);
            passed.append(name + " => _a."_ba + name);
            // The type text comes from the catalog, never from the request.
            record.append(name + ' ' + argument.type.toUtf8());
        }
    }
    built.function = "public."_ba + quoteIdentifier(function.name) + '(' + passed.join(", ") + ')';
    // A column definition list cannot be empty in SQL, so a call without arguments gets no record
    // and binds nothing.
    if (!record.isEmpty()) {
        built.sources.append("json_to_record("_ba + built.statement.bind(QString::fromUtf8(argumentsText)) +
                             "::json) as _a("_ba + record.join(", ") + ')');
    }
    return built;
}

// The function's rows as a source, and the value of one row: the row itself, or its one column.
QByteArray rowValue(const FunctionInfo &function, Call &built)
{
    // lateral lets the call refer to _a, which must stand before it in the from list. A plain
    // result gets the column name _v, so that to_json sees the value and not a row around it.
    built.sources.append((built.sources.isEmpty() ? QByteArray() : "lateral "_ba) + built.function +
                         (function.returnsRow ? " as _r"_ba : " as _r(_v)"_ba));
    return function.returnsRow ? "_r"_ba : "_r._v"_ba;
}

} // namespace

SqlStatement statement(const FunctionInfo &function, const QJsonObject &arguments, const QByteArray &argumentsText)
{
    Call built = call(function, arguments, argumentsText);
    const QByteArray from = built.sources.isEmpty() ? QByteArray() : " from "_ba + built.sources.join(", ");
    if (function.returnsRow) {
        // rowValue appends the function to the sources, so they must be joined after this call;
        // the text in from lacks it.
        const QByteArray value = rowValue(function, built);
        built.statement.sql = "select to_json("_ba + value + ")::text from "_ba + built.sources.join(", ");
    } else if (function.returnsVoid) {
        built.statement.sql = "select "_ba + built.function + from;
    } else {
        // to_json of an SQL null is again null, so coalesce puts the JSON word null in its place.
        built.statement.sql = "select coalesce(to_json("_ba + built.function + ")::text, 'null')"_ba + from;
    }
    return built.statement;
}

SqlStatement setStatement(const FunctionInfo &function, const QJsonObject &arguments, const QByteArray &argumentsText,
                          const RowRange &range)
{
    Call built = call(function, arguments, argumentsText);
    const QByteArray value = rowValue(function, built);
    // Numbered in the function's own order, which the range keeps; the function runs once for
    // the rows and their count.
    const QByteArray all =
        "select to_json("_ba + value + ") as _v, row_number() over () as _n from "_ba + built.sources.join(", ");
    // Placeholders go on from the values already bound: with arguments as $1 these two take $2 and
    // $3, without arguments $1 and $2.
    const QByteArray page = "select _v, _n from _all order by _n limit "_ba +
                            built.statement.bind(QString::number(range.limit)) + " offset "_ba +
                            built.statement.bind(QString::number(range.offset));
    // The page and the total are counted apart: of 5 rows, limit 2 with offset 4 gives one row, a
    // count of 1 and a total of 5. An offset past the end gives '[]', 0 and still 5.
    built.statement.sql = "with _all as materialized ("_ba + all +
                          ") select '[' || coalesce(string_agg(_p._v::text, ',' order by _p._n), '') || ']', count(*), "
                          "(select count(*) from _all) from ("_ba +
                          page + ") _p"_ba;
    return built.statement;
}

} // namespace velto::gateway::rpc_call
