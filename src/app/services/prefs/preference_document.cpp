/*
 * Converts the preference document to JSON text and back. Each entry is wrapped in an object whose
 * single member names the type, and reading tries that name together with the shape of the value.
 * Whatever does not fit stays an unread JSON value and is written back unchanged, so only text
 * that is no JSON object at all makes decoding fail. The type names are part of the file format:
 * entries stored under a name that is later altered here would no longer be read as their type.
 */
#include "preference_document.h"

#include "base/overloaded.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

const QString kBool = u"bool"_s;
const QString kInt = u"int"_s;
const QString kDouble = u"double"_s;
const QString kString = u"string"_s;
const QString kStringList = u"stringList"_s;

// JSON has no spelling for these, so they travel as text.
const QString kNaN = u"NaN"_s;
const QString kInfinity = u"Infinity"_s;
const QString kMinusInfinity = u"-Infinity"_s;

QJsonValue doubleToJson(double value)
{
    if (std::isnan(value))
        return kNaN;
    if (std::isinf(value))
        return value > 0 ? kInfinity : kMinusInfinity;
    // A whole value such as 3.0 still loads as a double, since the member name and not the
    // number's form gives the type.
    return value;
}

std::optional<double> doubleFromJson(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    // Gives an empty text for a value that is no string, which matches none of the three names.
    const QString text = value.toString();
    if (text == kNaN)
        return std::numeric_limits<double>::quiet_NaN();
    if (text == kInfinity)
        return std::numeric_limits<double>::infinity();
    if (text == kMinusInfinity)
        return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

std::optional<qint64> integerFromJson(const QJsonValue &value)
{
    // A bare number is refused, so {"int": 5} stays unread while {"int": "5"} gives 5. Text that
    // is no number or exceeds 64 bits fails in the conversion below.
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    const qint64 number = value.toString().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<QStringList> stringListFromJson(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray items = value.toArray();
    QStringList list;
    for (const QJsonValue &item : items) {
        // One item that is not a string refuses the whole list, so that a later save cannot drop
        // that item.
        if (!item.isString())
            return std::nullopt;
        list.append(item.toString());
    }
    return list;
}

QJsonValue encodeEntry(const PrefEntry &entry)
{
    return std::visit(Overloaded{
                          [](bool value) -> QJsonValue {
                              return QJsonObject{{kBool, value}};
                          },
                          [](qint64 value) -> QJsonValue {
                              return QJsonObject{{kInt, QString::number(value)}};
                          },
                          [](double value) -> QJsonValue {
                              return QJsonObject{{kDouble, doubleToJson(value)}};
                          },
                          [](const QString &value) -> QJsonValue {
                              return QJsonObject{{kString, value}};
                          },
                          [](const QStringList &value) -> QJsonValue {
                              return QJsonObject{{kStringList, QJsonArray::fromStringList(value)}};
                          },
                          [](const QJsonValue &unknown) { return unknown; },
                      },
                      entry);
}

template <typename T>
std::optional<PrefEntry> asEntry(const std::optional<T> &value)
{
    return value ? std::optional<PrefEntry>(*value) : std::nullopt;
}

std::optional<PrefEntry> knownEntry(const QString &type, const QJsonValue &value)
{
    if (type == kBool && value.isBool())
        return value.toBool();
    if (type == kInt)
        return asEntry(integerFromJson(value));
    if (type == kDouble)
        return asEntry(doubleFromJson(value));
    if (type == kString && value.isString())
        return value.toString();
    if (type == kStringList)
        return asEntry(stringListFromJson(value));
    return std::nullopt;
}

PrefEntry decodeEntry(const QJsonValue &stored)
{
    const QJsonObject object = stored.toObject();
    // A value that is no object converts to an empty one, so it fails this test too. {"bool":
    // true} gives true; {"bool": "yes"} or an object with two members is kept whole.
    if (object.size() == 1) {
        if (auto entry = knownEntry(object.begin().key(), object.begin().value()))
            return *entry;
    }
    return stored;
}

} // namespace

QByteArray encodePreferences(const PreferenceDocument &document)
{
    QJsonObject root;
    for (auto it = document.constBegin(); it != document.constEnd(); ++it)
        root.insert(it.key(), encodeEntry(it.value()));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<PreferenceDocument> decodePreferences(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(text, &error);
    // Empty text ends here as well, so an empty file counts as not being a preference document.
    if (error.error != QJsonParseError::NoError || !parsed.isObject())
        return std::nullopt;
    PreferenceDocument document;
    const QJsonObject root = parsed.object();
    for (auto it = root.constBegin(); it != root.constEnd(); ++it)
        document.insert(it.key(), decodeEntry(it.value()));
    return document;
}

} // namespace velto
