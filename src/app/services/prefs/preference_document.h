#pragma once

#include "pref_value.h"

#include <QByteArray>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>
#include <type_traits>
#include <variant>

namespace velto {

// One stored value. Every integer is kept as 64 bits (colours are unsigned 32-bit ARGB). An entry
// this program cannot read (edited by hand, written by a later version) stays as the JSON it was,
// so rewriting the file does not lose it; every typed read of it answers a wrong type.
using PrefEntry = std::variant<bool, qint64, double, QString, QStringList, QJsonValue>;

// The whole preference file: key to entry.
using PreferenceDocument = QMap<QString, PrefEntry>;

// The file's text. Each entry is an object with one member naming its type, for example
// {"int": "4294967295"}: integers travel as decimal text because JSON numbers are doubles and
// would round anything past 2^53.
[[nodiscard]] QByteArray encodePreferences(const PreferenceDocument &document);

// None when the text is not a JSON object; single entries of an unknown shape are kept as they are.
[[nodiscard]] std::optional<PreferenceDocument> decodePreferences(const QByteArray &text);

// The typed read of one key. An int read of an integer outside 32 bits is a wrong type, not a
// silently cut value.
template <typename T>
[[nodiscard]] PrefValue<T> prefValueOf(const PreferenceDocument &document, const QString &key)
{
    const auto found = document.constFind(key);
    if (found == document.constEnd())
        return {};
    if constexpr (std::is_same_v<T, int>) {
        const auto *stored = std::get_if<qint64>(&found.value());
        if (stored == nullptr || *stored < std::numeric_limits<int>::min() || *stored > std::numeric_limits<int>::max())
            return PrefValue<int>::wrongType();
        return PrefValue<int>::of(static_cast<int>(*stored));
    } else {
        const auto *stored = std::get_if<T>(&found.value());
        return stored == nullptr ? PrefValue<T>::wrongType() : PrefValue<T>::of(*stored);
    }
}

} // namespace velto
