#include "table_rows.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace velto::backend {

namespace {

bool sameKey(const QJsonObject &a, const QJsonObject &b, const QStringList &keyColumns)
{
    return std::all_of(keyColumns.begin(), keyColumns.end(), [&](const QString &column) {
        return filterText(a.value(column)) == filterText(b.value(column));
    });
}

// A moment when the text is an ISO-8601 date and time with a zone, as the server writes them.
std::optional<QDateTime> moment(const QString &text)
{
    if (text.size() < 20 || text.at(10) != u'T')
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

int typeRank(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return 0;
    case QJsonValue::Double:
        return 1;
    case QJsonValue::String:
        return 2;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return 4;
    default:
        return 3;
    }
}

template <typename T>
int threeWay(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

QString filterText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (std::trunc(number) == number && std::abs(number) < 9.0e15)
            return QString::number(value.toInteger());
        return QString::number(number, 'g', 17);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return {};
    }
}

int compareColumnValues(const QJsonValue &a, const QJsonValue &b)
{
    if (typeRank(a) != typeRank(b))
        return threeWay(typeRank(a), typeRank(b));
    if (a.isBool())
        return threeWay(a.toBool(), b.toBool());
    if (a.isDouble())
        return threeWay(a.toDouble(), b.toDouble());
    if (a.isString()) {
        const QString left = a.toString();
        const QString right = b.toString();
        if (const auto x = moment(left), y = moment(right); x && y && *x != *y)
            return threeWay(*x, *y);
        return threeWay(left, right);
    }
    return 0;
}

void sortRows(QList<QJsonObject> &rows, const RowOrder &order)
{
    std::stable_sort(rows.begin(), rows.end(), [&order](const QJsonObject &a, const QJsonObject &b) {
        const int result = compareColumnValues(a.value(order.column), b.value(order.column));
        // Descending puts nulls first, as the database does.
        return order.ascending ? result < 0 : result > 0;
    });
}

bool hasKey(const QJsonObject &row, const QStringList &keyColumns)
{
    return std::all_of(keyColumns.begin(), keyColumns.end(), [&row](const QString &column) {
        const QJsonValue value = row.value(column);
        return !value.isUndefined() && !value.isNull();
    });
}

bool applyChange(QList<QJsonObject> &rows, const PostgresChange &change, const QStringList &keyColumns,
                 const std::optional<EqFilter> &filter)
{
    const bool removal = change.type == "DELETE"_L1;
    const QJsonObject &keyRow = removal ? change.oldRecord : change.record;
    if (!hasKey(keyRow, keyColumns))
        return false;
    const auto existing = std::find_if(rows.begin(), rows.end(),
                                       [&](const QJsonObject &row) { return sameKey(row, keyRow, keyColumns); });
    const bool passes = !filter || filterText(change.record.value(filter->column)) == filter->value;
    if (removal || !passes) {
        if (existing != rows.end())
            rows.erase(existing);
    } else if (existing != rows.end()) {
        *existing = change.record;
    } else {
        rows.append(change.record);
    }
    return true;
}

} // namespace velto::backend
