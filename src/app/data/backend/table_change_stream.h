#pragma once

#include "backend_client.h"
#include "base/value_stream.h"
#include "realtime_client.h"
#include "table_rows.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto::backend {

struct TableStreamSpec {
    QString table;
    QStringList keyColumns;
    std::optional<EqFilter> filter;
    std::optional<RowOrder> order;
};

// The whole current list of a table's matching rows, kept current by row changes. While it has
// listeners it holds a realtime channel: on every (re)join it subscribes first, then reads all
// the rows page by page, holding back the changes that arrive during the read and merging them
// in after it, and emits the list; then it emits the list again after each change that alters
// it. When its last listener leaves, it lets go of the list: a later listener gets the list read
// anew, not the one read before. Rows come by the order column, if any, then by the key columns.
// A failed read, a failed channel or a change without its key columns is delivered as a stream
// error; later deliveries go on as usual.
class TableChangeStream : public QObject
{
    Q_OBJECT

public:
    TableChangeStream(BackendClient &http, RealtimeClient &realtime, TableStreamSpec spec, QObject *parent = nullptr);
    ~TableChangeStream() override;

    [[nodiscard]] ListStream<QJsonObject> stream() const { return m_source.stream(); }

private:
    void start();
    void stop();
    void onStatus(ChannelStatus status, const QString &detail);
    void onChange(const PostgresChange &change);
    void startRead();
    [[nodiscard]] QCoro::Task<> read(quint64 generation);
    void publish();

    BackendClient &m_http;
    RealtimeClient &m_realtime;
    TableStreamSpec m_spec;
    ListStream<QJsonObject>::Source m_source;
    QPointer<RealtimeChannel> m_channel;
    TableRows m_rows;
    bool m_haveRows = false;
    bool m_reading = false;
    QList<PostgresChange> m_heldBack;
    // Bumped by every read and by stop, so that only the newest read lands.
    quint64 m_generation = 0;
};

} // namespace velto::backend
