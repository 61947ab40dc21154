#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QThread>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace velto {

// A stream of values with any number of subscribers. The latest value, or the latest error, is
// replayed to a new subscriber, unless the producer forgot it since; an error does not end the
// stream. Everything is delivered on the UI thread, queued, so a handler never runs inside the
// call that produced the value.
// A subscription ends when its owner is destroyed or when it is cancelled.
template <typename T>
class ValueStream
{
    struct State;

public:
    using Item = T;
    using ItemHandler = std::function<void(const T &)>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    class Subscription
    {
    public:
        Subscription() = default;
        void cancel()
        {
            if (auto state = m_state.lock())
                state->remove(m_id);
        }

    private:
        friend class ValueStream;
        Subscription(std::weak_ptr<State> state, quint64 id) : m_state(std::move(state)), m_id(id) {}
        std::weak_ptr<State> m_state;
        quint64 m_id = 0;
    };

    // The producer's end. Copies share one stream.
    class Source
    {
    public:
        Source() : m_state(std::make_shared<State>()) {}

        [[nodiscard]] ValueStream stream() const { return ValueStream(m_state); }

        // May be called from any thread.
        void add(T item) const
        {
            post([item = std::move(item)](State &state) { state.publish(item); });
        }
        void addError(std::exception_ptr error) const
        {
            post([error = std::move(error)](State &state) { state.publish(error); });
        }
        // Lets go of the latest item or error, in its turn after the ones added before: a later
        // subscriber waits for the next one instead of getting it replayed.
        void forget() const
        {
            post([](State &state) { state.latest = std::monostate{}; });
        }

        // Called on the UI thread when the first subscriber arrives and when the last one leaves,
        // so that a producer works only while somebody listens.
        void onActivityChanged(std::function<void(bool active)> handler) const
        {
            m_state->activityChanged = std::move(handler);
        }

        [[nodiscard]] bool hasSubscribers() const { return !m_state->subscribers.empty(); }

    private:
        void post(std::function<void(State &)> job) const
        {
            std::weak_ptr<State> weak = m_state;
            auto run = [weak, job = std::move(job)] {
                if (auto state = weak.lock())
                    job(*state);
            };
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(run), Qt::QueuedConnection);
        }

        std::shared_ptr<State> m_state;
    };

    ValueStream() = default;

    // A stream that delivers `item` and nothing else.
    [[nodiscard]] static ValueStream just(T item)
    {
        const Source source;
        source.add(std::move(item));
        return source.stream();
    }

    Subscription listen(QObject *owner, ItemHandler onItem, ErrorHandler onError = {}) const
    {
        Q_ASSERT(owner != nullptr && m_state != nullptr);
        Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
        const quint64 id = m_state->add(owner, std::move(onItem), std::move(onError));
        std::weak_ptr<State> weak = m_state;
        // Kept so that a cancel lets go of the owner; a long-lived owner would pile up connections.
        if (Subscriber *added = m_state->find(id))
            added->ownerGone = QObject::connect(owner, &QObject::destroyed, QCoreApplication::instance(), [weak, id] {
                if (auto state = weak.lock())
                    state->remove(id);
            });
        if (!std::holds_alternative<std::monostate>(m_state->latest)) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [weak, id] {
                    if (auto state = weak.lock())
                        state->replay(id);
                },
                Qt::QueuedConnection);
        }
        return Subscription(m_state, id);
    }

    [[nodiscard]] bool isValid() const { return m_state != nullptr; }

    // A stream of `mapper` applied to every value of this one. A value that `mapper` throws on
    // arrives as that error, and later values go on as usual. It listens to this stream only
    // while it has subscribers of its own.
    template <typename Mapper>
    [[nodiscard]] auto map(Mapper mapper) const
        -> ValueStream<std::decay_t<std::invoke_result_t<const Mapper &, const T &>>>;

private:
    template <typename>
    friend class ValueStream;

    struct Subscriber {
        quint64 id;
        QPointer<QObject> owner;
        ItemHandler onItem;
        ErrorHandler onError;
        bool received = false;
        QMetaObject::Connection ownerGone;
    };

    struct State {
        std::variant<std::monostate, T, std::exception_ptr> latest;
        std::vector<Subscriber> subscribers;
        std::function<void(bool)> activityChanged;
        quint64 nextId = 1;

        quint64 add(QObject *owner, ItemHandler onItem, ErrorHandler onError)
        {
            const quint64 id = nextId++;
            subscribers.push_back(Subscriber{id, owner, std::move(onItem), std::move(onError)});
            if (subscribers.size() == 1 && activityChanged)
                activityChanged(true);
            return id;
        }

        void remove(quint64 id)
        {
            Subscriber *s = find(id);
            if (s == nullptr)
                return;
            QObject::disconnect(s->ownerGone);
            std::erase_if(subscribers, [id](const Subscriber &each) { return each.id == id; });
            if (subscribers.empty() && activityChanged)
                activityChanged(false);
        }

        template <typename Item>
        void publish(const Item &item)
        {
            // The value replaced is let go only after the handlers ran: freeing a long list need
            // not keep them waiting.
            const auto replaced = std::exchange(latest, item);
            // Handlers may subscribe or cancel while we deliver: walk ids, not iterators.
            std::vector<quint64> ids;
            for (const Subscriber &s : subscribers)
                ids.push_back(s.id);
            for (const quint64 id : ids)
                deliver(id);
        }

        void replay(quint64 id)
        {
            if (Subscriber *s = find(id); s != nullptr && !s->received)
                deliver(id);
        }

        Subscriber *find(quint64 id)
        {
            for (Subscriber &s : subscribers) {
                if (s.id == id)
                    return &s;
            }
            return nullptr;
        }

        void deliver(quint64 id)
        {
            Subscriber *s = find(id);
            if (s == nullptr || s->owner.isNull())
                return;
            s->received = true;
            // Copy the handlers: the call may cancel this very subscription.
            if (const auto *item = std::get_if<T>(&latest)) {
                const ItemHandler handler = s->onItem;
                const T copy = *item;
                handler(copy);
            } else if (const auto *error = std::get_if<std::exception_ptr>(&latest)) {
                const ErrorHandler handler = s->onError;
                if (handler)
                    handler(*error);
            }
        }
    };

    explicit ValueStream(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

template <typename T>
template <typename Mapper>
auto ValueStream<T>::map(Mapper mapper) const
    -> ValueStream<std::decay_t<std::invoke_result_t<const Mapper &, const T &>>>
{
    using Mapped = ValueStream<std::decay_t<std::invoke_result_t<const Mapper &, const T &>>>;
    using MappedState = typename Mapped::State;
    auto mapped = std::make_shared<MappedState>();
    // Owns the subscription to this stream while the mapped one has subscribers. That
    // subscription keeps the mapped state alive, since a subscriber holds no stream.
    auto link = std::make_shared<std::unique_ptr<QObject>>();
    mapped->activityChanged = [source = *this, mapper = std::move(mapper), weak = std::weak_ptr(mapped),
                               link](bool active) {
        if (!active) {
            // Later: the mapped state may go with the subscription, and it is running this call.
            if (*link)
                link->release()->deleteLater();
            return;
        }
        *link = std::make_unique<QObject>();
        const std::shared_ptr<MappedState> state = weak.lock();
        source.listen(
            link->get(),
            [state, mapper](const T &item) {
                try {
                    state->publish(mapper(item));
                } catch (...) {
                    state->publish(std::current_exception());
                }
            },
            [state](std::exception_ptr error) { state->publish(error); });
    };
    return Mapped(std::move(mapped));
}

// The first value of a fresh subscription: the snapshot a caller takes before acting on the
// data. A stream error is raised.
template <typename T>
[[nodiscard]] QCoro::Task<T> firstValue(ValueStream<T> stream)
{
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    // The subscription ends with `owner`, when this coroutine finishes.
    QObject owner;
    stream.listen(
        &owner,
        [promise](const T &item) {
            if (promise->future().isFinished())
                return;
            promise->addResult(item);
            promise->finish();
        },
        [promise](std::exception_ptr error) {
            if (promise->future().isFinished())
                return;
            promise->setException(error);
            promise->finish();
        });
    co_return co_await future;
}

// A stream of whole lists: every delivery is the complete current list.
template <typename T>
using ListStream = ValueStream<QList<T>>;

// The first list of a fresh subscription: the snapshot a caller takes before acting on the
// data. A stream error is raised.
template <typename T>
[[nodiscard]] QCoro::Task<QList<T>> firstList(ListStream<T> stream)
{
    return firstValue(std::move(stream));
}

} // namespace velto
