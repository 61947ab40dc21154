/*
 * Reads single keys of a backend row with a check of their JSON type. The lookups go through
 * present(), which folds missing and null into "none" and refuses a wrong type; required() then
 * refuses "none" as well, while the other readers pass it on or put a fallback in its place.
 * rowsOf() stands apart and checks the shape of a whole reply before its rows are read.
 */
#include "row_fields.h"

#include "wire_time.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QVariant>

#include <cmath>

namespace velto::row_fields {

namespace {

// Puts the key in the message, so a failed read shows which column caused it.
[[noreturn]] void refuse(const QString &key, const char *problem)
{
    throw RowFormatError("backend row: \"" + key.toStdString() + "\" " + problem);
}

// The value of the key, none when it is missing or null; any other type than `type` is refused.
std::optional<QJsonValue> present(const QJsonObject &row, const QString &key, QJsonValue::Type type)
{
    // QJsonObject gives an undefined value for a missing key, so one lookup covers both cases.
    // Null must be ruled out before the type check, which would otherwise refuse it.
    const QJsonValue value = row.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (value.type() != type)
        refuse(key, "has the wrong type");
    return value;
}

QJsonValue required(const QJsonObject &row, const QString &key, QJsonValue::Type type)
{
    const std::optional<QJsonValue> value = present(row, key, type);
    if (!value)
        refuse(key, "is missing");
    return *value;
}

// Truncates toward zero: 3.9 gives 3 and -3.9 gives -3. A double holds whole numbers exactly up to
// 2^53.
qint64 truncated(const QJsonValue &number)
{
    // color_value goes up to 2^32 - 1, past what QJsonValue::toInt reads.
    return static_cast<qint64>(std::trunc(number.toDouble()));
}

} // namespace

QString requiredText(const QJsonObject &row, const QString &key)
{
    return required(row, key, QJsonValue::String).toString();
}

std::optional<QString> optionalText(const QJsonObject &row, const QString &key)
{
    const std::optional<QJsonValue> value = present(row, key, QJsonValue::String);
    return value ? std::optional(value->toString()) : std::nullopt;
}

// An empty text counts as present and is returned as it is, not replaced by the fallback.
QString textOr(const QJsonObject &row, const QString &key, const QString &fallback)
{
    return optionalText(row, key).value_or(fallback);
}

std::optional<QDateTime> optionalWallClock(const QJsonObject &row, const QString &key)
{
    const std::optional<QString> text = optionalText(row, key);
    return text ? std::optional(parseWallClock(*text)) : std::nullopt;
}

// Only a JSON true or false is accepted; the number 1 is refused.
bool flagOr(const QJsonObject &row, const QString &key, bool fallback)
{
    const std::optional<QJsonValue> value = present(row, key, QJsonValue::Bool);
    return value ? value->toBool() : fallback;
}

qint64 requiredWholeNumber(const QJsonObject &row, const QString &key)
{
    return truncated(required(row, key, QJsonValue::Double));
}

qint64 wholeNumberOr(const QJsonObject &row, const QString &key, qint64 fallback)
{
    const std::optional<QJsonValue> value = present(row, key, QJsonValue::Double);
    return value ? truncated(*value) : fallback;
}

// The elements are not type-checked, unlike the list itself: the number 5 becomes "5", and a null
// becomes an empty text that keeps its place in the list.
std::optional<QStringList> optionalTextList(const QJsonObject &row, const QString &key)
{
    const std::optional<QJsonValue> value = present(row, key, QJsonValue::Array);
    if (!value)
        return std::nullopt;
    QStringList texts;
    const QJsonArray elements = value->toArray();
    for (const QJsonValue &element : elements)
        texts.append(element.isString() ? element.toString() : element.toVariant().toString());
    return texts;
}

// An empty list is a valid answer and gives no rows, but a single element that is no object
// refuses the whole reply.
QList<QJsonObject> rowsOf(const QJsonValue &reply)
{
    if (!reply.isArray())
        throw RowFormatError("backend reply: not a list of rows");
    const QJsonArray replyRows = reply.toArray();
    QList<QJsonObject> rows;
    for (const QJsonValue &row : replyRows) {
        if (!row.isObject())
            throw RowFormatError("backend reply: a row is no object");
        rows.append(row.toObject());
    }
    return rows;
}

} // namespace velto::row_fields
