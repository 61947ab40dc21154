#include "change_binding.h"

#include <QUrl>

namespace velto::gateway {

using namespace Qt::StringLiterals;

std::optional<ChangeFilter> ChangeFilter::parse(const QString &text)
{
    static constexpr QStringView operatorPrefix = u"eq.";
    const qsizetype equals = text.indexOf(u'=');
    if (equals <= 0 || !QStringView(text).sliced(equals + 1).startsWith(operatorPrefix)) {
        return std::nullopt;
    }
    // Only %XX sequences are decoded; a "+" stays a plus.
    const QByteArray value = text.sliced(equals + 1 + operatorPrefix.size()).toUtf8();
    return ChangeFilter{.column = text.first(equals), .value = QUrl::fromPercentEncoding(value)};
}

std::variant<ChangeBinding, QString> ChangeBinding::parse(const QJsonValue &entry, qint64 id)
{
    const QJsonObject requested = entry.toObject();
    const QString event = requested.value(u"event"_s).toString().toUpper();
    if (!QList<QString>{u"*"_s, u"INSERT"_s, u"UPDATE"_s, u"DELETE"_s}.contains(event)) {
        return u"event must be \"*\", \"INSERT\", \"UPDATE\" or \"DELETE\""_s;
    }
    const QString schema = requested.value(u"schema"_s).toString();
    if (schema.isEmpty()) {
        return u"schema is required"_s;
    }
    const QString table = requested.value(u"table"_s).toString();
    ChangeBinding binding{.id = id,
                          .event = event,
                          .schema = schema,
                          .table = table == u"*" ? QString() : table,
                          .filter = std::nullopt,
                          .requested = requested};
    const QJsonValue filter = requested.value(u"filter"_s);
    if (!filter.isUndefined() && !filter.isNull() && filter != QJsonValue(QString())) {
        binding.filter = ChangeFilter::parse(filter.toString());
        if (!binding.filter) {
            return u"filter must be column=eq.value"_s;
        }
        if (binding.table.isEmpty()) {
            return u"a filter needs a table"_s;
        }
    }
    return binding;
}

bool ChangeBinding::wants(const RowChange &change) const
{
    return (event == u"*" || event == change.type) && schema == change.schema &&
           (table.isEmpty() || table == change.table);
}

bool ChangeBinding::matches(const RowChange &change, const QJsonObject &rowText) const
{
    if (!wants(change)) {
        return false;
    }
    if (!filter) {
        return true;
    }
    const QJsonValue value = rowText.value(filter->column);
    return value.isString() && value.toString() == filter->value;
}

} // namespace velto::gateway
