#pragma once

#include "table_changes.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace velto {

// Tells watched queries which rows committed writes changed. Lives on the application thread;
// the worker hands it each job's committed changes, so a rolled-back write is never reported.
class TableChangeHub : public std::enable_shared_from_this<TableChangeHub>
{
public:
    using Listener = std::function<void(const TableChanges &changes)>;

    // Stops listening when destroyed.
    class Registration
    {
    public:
        Registration() = default;
        Registration(const Registration &) = delete;
        Registration &operator=(const Registration &) = delete;
        Registration(Registration &&other) noexcept;
        Registration &operator=(Registration &&other) noexcept;
        ~Registration();

    private:
        friend class TableChangeHub;
        Registration(std::weak_ptr<TableChangeHub> hub, quint64 id) : m_hub(std::move(hub)), m_id(id) {}
        std::weak_ptr<TableChangeHub> m_hub;
        quint64 m_id = 0;
    };

    // The listener hears of reports that name at least one of `tables`.
    [[nodiscard]] Registration listen(QStringList tables, Listener listener);
    void report(const TableChanges &changes);

private:
    struct Entry {
        quint64 id;
        QStringList tables;
        Listener listener;
    };
    void remove(quint64 id);

    std::vector<Entry> m_entries;
    quint64 m_nextId = 1;
};

} // namespace velto
