#pragma once

#include "base/value_stream.h"
#include "connection.h"
#include "database_job.h"
#include "table_change_hub.h"
#include "watched_table.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace velto {

class WatchedQueryBase
{
public:
    virtual ~WatchedQueryBase() = default;
    // Whether a read is on its way, its list not yet delivered.
    [[nodiscard]] virtual bool reading() const = 0;
};

// One query read again after every reported change of its tables, while somebody listens. A
// watched table reads again only the rows a change names and merges them into its last list;
// anything else, and a change that names no rows, reads the whole query. One read is on its way
// at a time; changes heard meanwhile wait for the next one, and a list is delivered only when no
// change waits, so the last list reflects the last completed write. A failing read or row
// conversion becomes a stream error.
template <typename T>
class WatchedQuery final : public WatchedQueryBase, public std::enable_shared_from_this<WatchedQuery<T>>
{
public:
    using Convert = std::function<T(const Row &)>;
    using Submit = std::function<void(std::shared_ptr<DatabaseJob>)>;

    [[nodiscard]] static std::shared_ptr<WatchedQuery> create(QString sql, const QStringList &tables, Convert convert,
                                                              Submit submit, TableChangeHub &hub)
    {
        return start(std::make_shared<Query>(std::move(sql), std::nullopt, QString(), std::move(convert)), tables,
                     std::move(submit), hub);
    }

    [[nodiscard]] static std::shared_ptr<WatchedQuery> create(WatchedTable table, Convert convert, Submit submit,
                                                              TableChangeHub &hub)
    {
        const QStringList tables{table.table};
        QString sql = table.selectAll();
        QString rowsSql = table.selectRows();
        return start(std::make_shared<Query>(std::move(sql), std::move(table), std::move(rowsSql), std::move(convert)),
                     tables, std::move(submit), hub);
    }

    [[nodiscard]] ListStream<T> stream() const { return m_source.stream(); }
    [[nodiscard]] bool reading() const override { return m_reading; }

private:
    struct Rows {
        QList<T> rows;
        RowPlaces places; // of a watched table's rows
    };
    using Outcome = std::variant<std::monostate, Rows, std::exception_ptr>;
    // One merge's picks and the rows it read.
    struct Behind {
        std::vector<RowPick> picks;
        QList<T> fresh;
    };
    // The rowids a read asks for; none for every row.
    using Asked = std::optional<QSet<qint64>>;

    // What a read needs, shared with the reads in flight so that they outlive the watch safely.
    struct Query {
        // make_shared builds it from the fields, which clang 14 does only through a constructor.
        Query(QString text, std::optional<WatchedTable> watched, QString rowsText, Convert conversion)
            : sql(std::move(text)), table(std::move(watched)), rowsSql(std::move(rowsText)),
              convert(std::move(conversion))
        {
        }

        QString sql;
        std::optional<WatchedTable> table;
        QString rowsSql; // of a watched table's changed rows
        Convert convert;
        // The newest generation asked for; the worker skips a read the watch abandoned.
        std::atomic<quint64> latest{0};
        // The file's data version at the last read; worker only.
        qint64 dataVersion = -1;
    };

    // Changes heard while a read was on its way.
    struct Pending {
        bool any = false;
        bool everyRow = false;
        QSet<qint64> rows;
    };

    class Read final : public DatabaseJob
    {
    public:
        Read(std::weak_ptr<WatchedQuery> watch, std::shared_ptr<Query> query, quint64 generation, Asked asked)
            : m_watch(std::move(watch)), m_query(std::move(query)), m_generation(generation), m_asked(std::move(asked))
        {
        }

        void run(Connection &connection) override
        {
            if (m_query->latest.load() != m_generation)
                return;
            const Query &query = *m_query;
            if (!query.table) {
                m_outcome = Rows{.rows = connection.select(query.sql, query.convert)};
                return;
            }
            // Another program's writes name no rows here: after one, everything is read.
            const qint64 version = connection.queryInteger(QStringLiteral("PRAGMA data_version"));
            if (std::exchange(m_query->dataVersion, version) != version)
                m_asked.reset();
            Rows read;
            const auto convert = [&](const Row &row) {
                read.places.push_back(query.table->placeOf(row));
                return query.convert(row);
            };
            read.rows = m_asked ? connection.select(query.rowsSql, convert, rowidList(*m_asked))
                                : connection.select(query.sql, convert);
            m_outcome = std::move(read);
        }
        void fail(std::exception_ptr error) override { m_outcome = std::move(error); }
        void complete() override
        {
            if (auto self = m_watch.lock())
                self->deliver(m_generation, m_asked, std::move(m_outcome));
        }

    private:
        static QString rowidList(const QSet<qint64> &rowids)
        {
            QStringList numbers;
            numbers.reserve(rowids.size());
            for (const qint64 rowid : rowids)
                numbers.append(QString::number(rowid));
            return u'[' + numbers.join(u',') + u']';
        }

        std::weak_ptr<WatchedQuery> m_watch;
        std::shared_ptr<Query> m_query;
        quint64 m_generation;
        Asked m_asked;
        Outcome m_outcome;
    };

    WatchedQuery(std::shared_ptr<Query> query, Submit submit) : m_query(std::move(query)), m_submit(std::move(submit))
    {
    }

    static std::shared_ptr<WatchedQuery> start(std::shared_ptr<Query> query, const QStringList &tables, Submit submit,
                                               TableChangeHub &hub)
    {
        std::shared_ptr<WatchedQuery> watch(new WatchedQuery(std::move(query), std::move(submit)));
        std::weak_ptr<WatchedQuery> weak = watch;
        watch->m_source.onActivityChanged([weak](bool active) {
            if (auto self = weak.lock())
                self->setActive(active);
        });
        watch->m_registration = hub.listen(tables, [weak](const TableChanges &changes) {
            if (auto self = weak.lock(); self && self->m_active)
                self->hear(changes);
        });
        return watch;
    }

    void setActive(bool active)
    {
        m_active = active;
        // Changes are not followed while nobody listens, so the rows kept would go stale.
        forgetRows();
        m_pending = {};
        m_reading = false;
        m_query->latest.store(++m_generation); // abandons the read in flight
        if (active)
            read();
    }

    void hear(const TableChanges &changes)
    {
        m_pending.any = true;
        const std::optional<WatchedTable> &table = m_query->table;
        if (table && changes.rowsKnown(table->table)) {
            m_pending.rows.unite(changes.rowsOf(table->table));
            m_pending.everyRow = m_pending.everyRow || m_pending.rows.size() > TableChanges::kMostRows;
        } else {
            m_pending.everyRow = true;
        }
        if (!m_reading)
            read();
    }

    void read()
    {
        Asked asked;
        if (m_haveRows && !m_pending.everyRow)
            asked = std::move(m_pending.rows);
        m_pending = {};
        m_reading = true;
        m_query->latest.store(++m_generation);
        m_submit(std::make_shared<Read>(this->weak_from_this(), m_query, m_generation, std::move(asked)));
    }

    void deliver(quint64 generation, const Asked &asked, Outcome outcome)
    {
        if (generation != m_generation || !m_active)
            return;
        m_reading = false;
        if (auto *error = std::get_if<std::exception_ptr>(&outcome)) {
            forgetRows();
            if (m_pending.any)
                read();
            else
                m_source.addError(*error);
            return;
        }
        if (auto *read = std::get_if<Rows>(&outcome)) {
            if (asked)
                merge(*asked, std::move(*read));
            else
                keep(std::move(*read));
        }
        if (m_pending.any)
            this->read();
        else
            m_source.add(m_rows);
    }

    void keep(Rows read)
    {
        m_spare = std::exchange(m_rows, std::move(read.rows));
        m_spareBehind.reset();
        m_places = std::move(read.places);
        // Rows the database orders otherwise than the merge would (mixed kinds of values) are read whole.
        m_haveRows = m_query->table && WatchedTable::inOrder(m_places);
    }

    void merge(const QSet<qint64> &asked, Rows read)
    {
        if (!WatchedTable::inOrder(read.places)) {
            forgetRows();
            m_pending.any = m_pending.everyRow = true;
            return;
        }
        std::vector<RowPick> picks = WatchedTable::merge(m_places, asked, read.places);
        // The places are the watch's own: they change where the picks say.
        placePicks(m_places, read.places, picks);
        // The rows may still be held by subscribers, so the new list is written over the list
        // before last, which they have let go by now: a fresh one would be faulted in page by page
        // on every write. Read rows are kept for bringing that list up to date next time.
        Behind behind{.picks = {}, .fresh = read.rows};
        QList<T> rows = std::move(m_spare);
        if (m_spareBehind && rows.isDetached()) {
            // It catches up with the last list and then takes this change by moving its rows about:
            // copying every kept row would touch each row's texts, on every write.
            placePicks(rows, m_spareBehind->fresh, m_spareBehind->picks);
            placePicks(rows, read.rows, picks);
        } else {
            rows = copiedPicks(std::move(rows), picks, read.rows);
        }
        behind.picks = std::move(picks);
        m_spare = std::exchange(m_rows, std::move(rows));
        m_spareBehind = std::move(behind);
    }

    // The list the picks describe, its kept rows copied from the last list, each once, into the
    // buffer of `rows` when nobody else holds it.
    QList<T> copiedPicks(QList<T> rows, const std::vector<RowPick> &picks, QList<T> &fresh) const
    {
        const auto needed = static_cast<qsizetype>(picks.size());
        if (rows.isDetached() && rows.capacity() >= needed) {
            rows.clear();
        } else {
            // With room for the rows of writes to come, which mostly add a few.
            rows = {};
            rows.reserve(needed + needed / 16);
        }
        for (const RowPick &pick : picks) {
            if (pick.fresh)
                rows.append(std::move(fresh[pick.index]));
            else
                rows.append(m_rows.at(pick.index));
        }
        return rows;
    }

    void forgetRows()
    {
        m_haveRows = false;
        m_rows.clear();
        m_spare.clear();
        m_spareBehind.reset();
        m_places.clear();
    }

    const std::shared_ptr<Query> m_query;
    const Submit m_submit;
    typename ListStream<T>::Source m_source;
    TableChangeHub::Registration m_registration;
    bool m_active = false;
    bool m_reading = false;
    // Whether m_rows and m_places are the table's rows, to merge a change into.
    bool m_haveRows = false;
    QList<T> m_rows;
    // The list before m_rows, whose buffer the next merge writes over.
    QList<T> m_spare;
    // How m_spare became m_rows, when by a merge.
    std::optional<Behind> m_spareBehind;
    RowPlaces m_places;
    Pending m_pending;
    // Application thread only; the worker sees the newest value through m_query->latest.
    quint64 m_generation = 0;
};

} // namespace velto
