#include "rpc_call.h"

#include "rest_error.h"

namespace velto::gateway::rpc_call {

using namespace Qt::StringLiterals;

namespace {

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

SqlStatement statement(const FunctionInfo &function, const QJsonObject &arguments, const QByteArray &argumentsText)
{
    SqlStatement statement;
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
    const QByteArray call = "public."_ba + quoteIdentifier(function.name) + '(' + passed.join(", ") + ')';
    QByteArrayList sources;
    if (!record.isEmpty()) {
        sources.append("json_to_record("_ba + statement.bind(QString::fromUtf8(argumentsText)) + "::json) as _a("_ba +
                       record.join(", ") + ')');
    }
    const QByteArray from = sources.isEmpty() ? QByteArray() : " from "_ba + sources.join(", ");

    if (function.returnsSet || function.returnsRow) {
        sources.append((sources.isEmpty() ? QByteArray() : "lateral "_ba) + call +
                       (function.returnsRow ? " as _r"_ba : " as _r(_v)"_ba));
        const QByteArray value = function.returnsRow ? "_r"_ba : "_r._v"_ba;
        const QByteArray json =
            function.returnsSet ? "coalesce(json_agg("_ba + value + "), '[]')"_ba : "to_json("_ba + value + ')';
        statement.sql = "select "_ba + json + "::text from "_ba + sources.join(", ");
    } else if (function.returnsVoid) {
        statement.sql = "select "_ba + call + from;
    } else {
        statement.sql = "select coalesce(to_json("_ba + call + ")::text, 'null')"_ba + from;
    }
    return statement;
}

} // namespace velto::gateway::rpc_call
