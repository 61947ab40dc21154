#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace velto {

// A backend row that the program cannot read: a required key is missing, or a key holds a
// value of the wrong JSON type.
class RowFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Typed reads of one key of a backend row. Missing and null are the same; a value of another
// JSON type raises RowFormatError.
namespace row_fields {

[[nodiscard]] QString requiredText(const QJsonObject &row, const QString &key);
[[nodiscard]] std::optional<QString> optionalText(const QJsonObject &row, const QString &key);
[[nodiscard]] QString textOr(const QJsonObject &row, const QString &key, const QString &fallback);
// A wall-clock time read with parseWallClock, which throws for a text it cannot read.
[[nodiscard]] std::optional<QDateTime> optionalWallClock(const QJsonObject &row, const QString &key);
[[nodiscard]] bool flagOr(const QJsonObject &row, const QString &key, bool fallback);
// Any JSON number, truncated toward zero.
[[nodiscard]] qint64 requiredWholeNumber(const QJsonObject &row, const QString &key);
[[nodiscard]] qint64 wholeNumberOr(const QJsonObject &row, const QString &key, qint64 fallback);
// A list, each element in its text form; none when missing or null.
[[nodiscard]] std::optional<QStringList> optionalTextList(const QJsonObject &row, const QString &key);

// The rows of a procedure's answer, which must be a list of objects.
[[nodiscard]] QList<QJsonObject> rowsOf(const QJsonValue &reply);

// The rows of a procedure's answer, which must be a list of objects.
[[nodiscard]] QList<QJsonObject> rowsOf(const QJsonValue &reply);

} // namespace row_fields

} // namespace velto
