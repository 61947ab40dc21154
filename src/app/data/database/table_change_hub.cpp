/*
 * Keeps the listeners and calls those whose tables a report names. listen() hands out a
 * Registration whose id ties it to its entry; destroying it removes the entry, unless the hub is
 * already gone, which the weak pointer shows.
 */
#include "table_change_hub.h"

#include <algorithm>

namespace velto {

TableChangeHub::Registration::Registration(Registration &&other) noexcept
    : m_hub(std::move(other.m_hub)), m_id(std::exchange(other.m_id, 0))
{
}

TableChangeHub::Registration &TableChangeHub::Registration::operator=(Registration &&other) noexcept
{
    if (this != &other) {
        // Takes over the current registration, so that its entry is removed when this block ends,
        // after the new one is in place.
        Registration old(std::move(*this));
        m_hub = std::move(other.m_hub);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

TableChangeHub::Registration::~Registration()
{
    if (auto hub = m_hub.lock())
        hub->remove(m_id);
}

TableChangeHub::Registration TableChangeHub::listen(QStringList tables, Listener listener)
{
    const quint64 id = m_nextId++;
    m_entries.push_back(Entry{id, std::move(tables), std::move(listener)});
    return Registration(weak_from_this(), id);
}

void TableChangeHub::remove(quint64 id)
{
    std::erase_if(m_entries, [id](const Entry &entry) { return entry.id == id; });
}

void TableChangeHub::report(const TableChanges &changes)
{
    // A listener may register or leave while we call them: walk ids, not iterators.
    std::vector<quint64> ids;
    for (const Entry &entry : m_entries) {
        const bool concerned =
            std::ranges::any_of(entry.tables, [&changes](const QString &table) { return changes.contains(table); });
        if (concerned)
            ids.push_back(entry.id);
    }
    for (const quint64 id : ids) {
        const auto found = std::ranges::find(m_entries, id, &Entry::id);
        if (found == m_entries.end())
            continue;
        // Copied, because a listener that registers or leaves may move or destroy its entry while
        // the function still runs.
        const Listener listener = found->listener;
        listener(changes);
    }
}

} // namespace velto
