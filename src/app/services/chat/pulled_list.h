#pragma once

#include "base/scheduler.h"
#include "base/task_launcher.h"
#include "data/backend/supabase_client.h"
#include "reaction_broadcast.h"
#include "stream_producer.h"

#include <QList>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace velto {

// What a pulled list reads and when it reads again.
template <typename T>
struct PullPlan {
    std::function<QCoro::Task<QList<T>>()> read;
    // Its deliveries only say that something changed; their errors are ignored.
    backend::TableStreamSpec changes;
    std::chrono::milliseconds period;
    // When given, an announcement of `room` reads again too.
    std::shared_ptr<ReactionBroadcast> broadcast;
    QString room;
};

// A list read anew on every change of a table, every period and on the broadcast's word. Reads
// overlap and each emits its list when its answer comes; a failed read emits nothing, so the
// last list stands. Listening reads once, then follows the changes, the broadcast and the timer,
// in that order; cancelling stops them in that order.
template <typename T>
class PulledList final : public StreamProducer
{
public:
    PulledList(backend::SupabaseClient &client, Scheduler &scheduler, PullPlan<T> plan, QObject *parent)
        : StreamProducer(parent), m_client(client), m_scheduler(scheduler), m_plan(std::move(plan))
    {
        runWhileListened<QList<T>>(m_source);
    }

    [[nodiscard]] ListStream<T> stream() const { return m_source.stream(); }

private:
    void start() override
    {
        startRead();
        m_changes = std::make_unique<backend::TableChangeStream>(m_client.http(), m_client.realtime(), m_plan.changes);
        m_subscription = m_changes->stream().listen(
            this, [this](const QList<QJsonObject> &) { startRead(); },
            [](const std::exception_ptr &) {
                // A lost subscription only delays the next read until the timer.
            });
        if (m_plan.broadcast) {
            m_announcements =
                connect(m_plan.broadcast.get(), &ReactionBroadcast::reacted, this, [this](const QString &room) {
                    if (room == m_plan.room)
                        startRead();
                });
        }
        m_timer = m_scheduler.every(m_plan.period, [this] { startRead(); });
    }

    void stop() override
    {
        m_subscription.cancel();
        m_changes.reset();
        disconnect(m_announcements);
        m_timer.cancel();
    }

    void startRead() { launchTask(read()); }

    [[nodiscard]] QCoro::Task<> read()
    {
        const QPointer self(this);
        const auto reading = m_plan.read;
        QList<T> list;
        try {
            list = co_await reading();
        } catch (...) {
            // The last list stands until a read succeeds.
            co_return;
        }
        if (self && isRunning())
            m_source.add(std::move(list));
    }

    backend::SupabaseClient &m_client;
    Scheduler &m_scheduler;
    PullPlan<T> m_plan;
    typename ListStream<T>::Source m_source;
    std::unique_ptr<backend::TableChangeStream> m_changes;
    typename ListStream<QJsonObject>::Subscription m_subscription;
    QMetaObject::Connection m_announcements;
    Timer m_timer;
};

} // namespace velto
