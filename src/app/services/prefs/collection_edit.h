#pragma once

#include "base/ordered_map.h"

#include <functional>
#include <utility>

namespace velto {

// A change of a collection kept under one preference key, as what it makes of the collection: the
// same edit is applied to the collection in memory and, under the file's lock, to the one the file
// holds then, so that changes another instance of the program made meanwhile stay. It runs on the
// preference worker thread too and must touch nothing but its argument.
template <typename Collection>
using CollectionEdit = std::function<Collection(Collection)>;

template <typename T>
[[nodiscard]] CollectionEdit<OrderedSet<T>> adding(T member)
{
    return [member = std::move(member)](OrderedSet<T> set) {
        set.insert(member);
        return set;
    };
}

template <typename T>
[[nodiscard]] CollectionEdit<OrderedSet<T>> removing(T member)
{
    return [member = std::move(member)](OrderedSet<T> set) {
        set.remove(member);
        return set;
    };
}

// Sets the key's value, replacing an earlier one in its place.
template <typename K, typename V>
[[nodiscard]] CollectionEdit<OrderedMap<K, V>> setting(K key, V value)
{
    return [key = std::move(key), value = std::move(value)](OrderedMap<K, V> map) {
        map.insert(key, value);
        return map;
    };
}

} // namespace velto
