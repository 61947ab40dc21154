#pragma once

#include "base/value_stream.h"
#include "connection.h"
#include "database_job.h"
#include "table_change_hub.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <variant>

namespace velto {

class WatchedQueryBase
{
public:
    virtual ~WatchedQueryBase() = default;
};

// One query read again after every reported change of its tables, while somebody listens. Every
// read carries a generation; only the result of the newest one is delivered, so the last list
// reflects the last completed write. A failing read or row conversion becomes a stream error.
template <typename T>
class WatchedQuery final : public WatchedQueryBase, public std::enable_shared_from_this<WatchedQuery<T>>
{
public:
    using Convert = std::function<T(const Row &)>;
    using Submit = std::function<void(std::shared_ptr<DatabaseJob>)>;

    [[nodiscard]] static std::shared_ptr<WatchedQuery> create(QString sql, const QStringList &tables, Convert convert,
                                                              Submit submit, TableChangeHub &hub)
    {
        std::shared_ptr<WatchedQuery> watch(new WatchedQuery(std::move(sql), std::move(convert), std::move(submit)));
        std::weak_ptr<WatchedQuery> weak = watch;
        watch->m_source.onActivityChanged([weak](bool active) {
            if (auto self = weak.lock())
                self->setActive(active);
        });
        watch->m_registration = hub.listen(tables, [weak](const QStringList &) {
            if (auto self = weak.lock(); self && self->m_active)
                self->refresh();
        });
        return watch;
    }

    [[nodiscard]] ListStream<T> stream() const { return m_source.stream(); }

private:
    using Outcome = std::variant<std::monostate, QList<T>, std::exception_ptr>;

    // What a read needs, shared with the reads in flight so that they outlive the watch safely.
    struct Query {
        QString sql;
        Convert convert;
        // The newest generation asked for; the worker skips reads that are already outdated.
        std::atomic<quint64> latest{0};
    };

    class Read final : public DatabaseJob
    {
    public:
        Read(std::weak_ptr<WatchedQuery> watch, std::shared_ptr<Query> query, quint64 generation)
            : m_watch(std::move(watch)), m_query(std::move(query)), m_generation(generation)
        {
        }

        void run(Connection &connection) override
        {
            if (m_query->latest.load() != m_generation)
                return;
            m_outcome = connection.select(m_query->sql, m_query->convert);
        }
        void fail(std::exception_ptr error) override { m_outcome = std::move(error); }
        void complete() override
        {
            if (auto self = m_watch.lock())
                self->deliver(m_generation, std::move(m_outcome));
        }

    private:
        std::weak_ptr<WatchedQuery> m_watch;
        std::shared_ptr<Query> m_query;
        quint64 m_generation;
        Outcome m_outcome;
    };

    WatchedQuery(QString sql, Convert convert, Submit submit)
        : m_query(std::make_shared<Query>(std::move(sql), std::move(convert))), m_submit(std::move(submit))
    {
    }

    void setActive(bool active)
    {
        m_active = active;
        if (active)
            refresh();
        else
            m_query->latest.store(++m_generation); // abandons the read in flight
    }

    void refresh()
    {
        m_query->latest.store(++m_generation);
        m_submit(std::make_shared<Read>(this->weak_from_this(), m_query, m_generation));
    }

    void deliver(quint64 generation, Outcome outcome)
    {
        if (generation != m_generation || !m_active)
            return;
        if (auto *list = std::get_if<QList<T>>(&outcome))
            m_source.add(std::move(*list));
        else if (auto *error = std::get_if<std::exception_ptr>(&outcome))
            m_source.addError(*error);
    }

    const std::shared_ptr<Query> m_query;
    const Submit m_submit;
    typename ListStream<T>::Source m_source;
    TableChangeHub::Registration m_registration;
    bool m_active = false;
    // Application thread only; the worker sees the newest value through m_query->latest.
    quint64 m_generation = 0;
};

} // namespace velto
