#pragma once

#include <QHash>
#include <QList>
#include <QSet>

#include <concepts>
#include <initializer_list>
#include <utility>

namespace velto {

// A map that lists its keys in the order they were first inserted. Setting a key again
// replaces its value but keeps its place. The hash is only a lookup index; the order lives
// in the list.
template <typename Key, typename Value>
class OrderedMap
{
public:
    using Entry = std::pair<Key, Value>;

    [[nodiscard]] bool contains(const Key &key) const { return m_index.contains(key); }
    [[nodiscard]] qsizetype size() const { return m_entries.size(); }
    [[nodiscard]] bool isEmpty() const { return m_entries.isEmpty(); }

    // The value of key, or the fallback when the key is absent.
    [[nodiscard]] Value value(const Key &key, const Value &fallback = Value()) const
    {
        const auto found = m_index.constFind(key);
        return found == m_index.cend() ? fallback : m_entries.at(*found).second;
    }

    // The value of key, added at the end with a default value when the key is absent.
    Value &operator[](const Key &key)
    {
        const auto found = m_index.constFind(key);
        if (found != m_index.cend())
            return m_entries[*found].second;
        m_index.insert(key, m_entries.size());
        return m_entries.emplaceBack(key, Value()).second;
    }

    void insert(const Key &key, const Value &value) { (*this)[key] = value; }

    [[nodiscard]] QList<Key> keys() const
    {
        QList<Key> result;
        result.reserve(m_entries.size());
        for (const Entry &entry : m_entries)
            result.append(entry.first);
        return result;
    }

    [[nodiscard]] QList<Value> values() const
    {
        QList<Value> result;
        result.reserve(m_entries.size());
        for (const Entry &entry : m_entries)
            result.append(entry.second);
        return result;
    }

    [[nodiscard]] const QList<Entry> &entries() const { return m_entries; }
    [[nodiscard]] auto begin() const { return m_entries.cbegin(); }
    [[nodiscard]] auto end() const { return m_entries.cend(); }

    // The same entries in the same order: a collection that is kept as a list changed when its
    // order did.
    friend bool operator==(const OrderedMap &a, const OrderedMap &b) requires std::equality_comparable<Value>
    {
        return a.m_entries == b.m_entries;
    }

private:
    QList<Entry> m_entries;
    QHash<Key, qsizetype> m_index;
};

// A set that lists its members in the order they were first inserted.
template <typename T>
class OrderedSet
{
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values)
    {
        for (const T &value : values)
            insert(value);
    }

    [[nodiscard]] bool contains(const T &value) const { return m_members.contains(value); }
    [[nodiscard]] qsizetype size() const { return m_values.size(); }
    [[nodiscard]] bool isEmpty() const { return m_values.isEmpty(); }

    // Adding a member already present changes nothing, its place included.
    void insert(const T &value)
    {
        if (contains(value))
            return;
        m_members.insert(value);
        m_values.append(value);
    }

    void remove(const T &value)
    {
        if (m_members.remove(value))
            m_values.removeOne(value);
    }

    // Removes the value when present, else adds it at the end.
    void toggle(const T &value)
    {
        if (contains(value))
            remove(value);
        else
            insert(value);
    }

    [[nodiscard]] const QList<T> &values() const { return m_values; }
    [[nodiscard]] auto begin() const { return m_values.cbegin(); }
    [[nodiscard]] auto end() const { return m_values.cend(); }

    // The same members in the same order, as for OrderedMap.
    friend bool operator==(const OrderedSet &a, const OrderedSet &b) { return a.m_values == b.m_values; }

private:
    QList<T> m_values;
    QSet<T> m_members;
};

} // namespace velto
