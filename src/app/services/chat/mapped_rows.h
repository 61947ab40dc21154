#pragma once

#include "data/backend/supabase_client.h"
#include "stream_producer.h"

#include <QJsonObject>
#include <QList>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace velto {

// A table change stream's rows turned into values. Rows the mapping cannot read make that
// delivery an error; the next delivery is mapped again. The table is followed only while the
// stream is listened to.
template <typename T>
class MappedRows final : public StreamProducer
{
public:
    using Mapping = std::function<T(const QList<QJsonObject> &rows)>;

    MappedRows(backend::SupabaseClient &client, backend::TableStreamSpec table, Mapping mapping, QObject *parent)
        : StreamProducer(parent), m_client(client), m_table(std::move(table)), m_mapping(std::move(mapping))
    {
        runWhileListened<T>(m_source);
    }

    [[nodiscard]] ValueStream<T> stream() const { return m_source.stream(); }

private:
    void start() override
    {
        m_rows = std::make_unique<backend::TableChangeStream>(m_client.http(), m_client.realtime(), m_table);
        m_subscription = m_rows->stream().listen(
            this,
            [this](const QList<QJsonObject> &rows) {
                try {
                    m_source.add(m_mapping(rows));
                } catch (...) {
                    m_source.addError(std::current_exception());
                }
            },
            [this](std::exception_ptr error) { m_source.addError(std::move(error)); });
    }

    void stop() override
    {
        m_subscription.cancel();
        m_rows.reset();
    }

    backend::SupabaseClient &m_client;
    backend::TableStreamSpec m_table;
    Mapping m_mapping;
    typename ValueStream<T>::Source m_source;
    std::unique_ptr<backend::TableChangeStream> m_rows;
    typename ListStream<QJsonObject>::Subscription m_subscription;
};

} // namespace velto
