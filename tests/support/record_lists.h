#pragma once

#include "list_recorder.h"
#include "record_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>

// Finding and checking records in whole lists, as the repositories deliver them.
namespace velto::test {

// What a record is matched by: the id, or for a memo the day key.
[[nodiscard]] inline QString keyOf(const Event &event)
{
    return event.id;
}
[[nodiscard]] inline QString keyOf(const EventTheme &theme)
{
    return theme.id;
}
[[nodiscard]] inline QString keyOf(const DayPhoto &photo)
{
    return photo.id;
}
[[nodiscard]] inline QString keyOf(const DayNote &note)
{
    return dayKey(note.day);
}

template <typename T>
[[nodiscard]] const T *findByKey(const QList<T> &list, const QString &key)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const T &record) { return keyOf(record) == key; });
    return found == list.end() ? nullptr : &*found;
}

template <typename T>
[[nodiscard]] qsizetype countOf(const QList<T> &list, const QString &key)
{
    return std::count_if(list.begin(), list.end(), [&](const T &record) { return keyOf(record) == key; });
}

// Every expected record is in the list, with exactly its fields.
template <typename T>
[[nodiscard]] bool holdsAll(const QList<T> &list, const QList<T> &expected)
{
    return std::all_of(expected.begin(), expected.end(), [&](const T &record) {
        const T *found = findByKey(list, keyOf(record));
        return found != nullptr && sameFields(record, *found);
    });
}

template <typename T>
[[nodiscard]] bool lacks(const QList<T> &list, const QString &key)
{
    return findByKey(list, key) == nullptr;
}

// The records of the list with the given keys, in list order.
template <typename T>
[[nodiscard]] QList<T> onlyKeys(const QList<T> &list, const QStringList &keys)
{
    QList<T> picked;
    std::copy_if(list.begin(), list.end(), std::back_inserter(picked),
                 [&](const T &record) { return keys.contains(keyOf(record)); });
    return picked;
}

template <typename T>
[[nodiscard]] QStringList keysOf(const QList<T> &list)
{
    QStringList keys;
    for (const T &record : list)
        keys.append(keyOf(record));
    return keys;
}

// Names each expected record that is missing or differs.
template <typename T>
void expectHolds(const QList<T> &list, const QList<T> &expected)
{
    for (const T &record : expected) {
        const T *found = findByKey(list, keyOf(record));
        if (found == nullptr)
            ADD_FAILURE() << "missing " << describe(record).toStdString();
        else
            EXPECT_TRUE(hasSameFields(record, *found)) << "record " << keyOf(record).toStdString();
    }
}

// The first list holding every expected record with exactly its fields; on a time-out the
// failure names the fields in which the latest list differs.
template <typename T>
[[nodiscard]] std::optional<QList<T>> nextHolding(ListRecorder<T> &recorder, const char *what, const QList<T> &expected)
{
    auto list = recorder.next(what, [&](const QList<T> &candidate) { return holdsAll(candidate, expected); });
    if (!list && !recorder.lists().isEmpty())
        expectHolds(recorder.lists().last(), expected);
    return list;
}

} // namespace velto::test
