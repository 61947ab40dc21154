#pragma once

#include "base/value_stream.h"
#include "support/wait_until.h"
#include "support/wait_while_moving.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <exception>
#include <functional>

namespace velto::test {

// Keeps every value and error a stream delivers from the moment it is made; cancel() or the end
// of the recorder ends the subscription.
template <typename T>
class StreamRecorder
{
public:
    explicit StreamRecorder(const ValueStream<T> &stream)
    {
        m_subscription = stream.listen(
            &m_owner, [this](const T &value) { values.append(value); }, [this](std::exception_ptr) { ++errors; });
    }

    // Waits up to five seconds for the condition; whether it came.
    [[nodiscard]] static bool waitFor(const std::function<bool()> &condition)
    {
        return waitUntil(condition, std::chrono::milliseconds(5'000));
    }
    // Waits until this many values, or errors, have come in all, as long as they keep coming: up
    // to five seconds after the last.
    [[nodiscard]] bool waitForValues(qsizetype count)
    {
        return waitWhileDelivering([&] { return values.size() >= count; });
    }
    [[nodiscard]] bool waitForErrors(int count)
    {
        return waitWhileDelivering([&] { return errors >= count; });
    }
    // Waits until the latest value holds, as long as values keep coming.
    [[nodiscard]] bool waitForLatest(const std::function<bool(const T &)> &holds)
    {
        return waitWhileDelivering([&] { return !values.isEmpty() && holds(values.last()); });
    }

    void cancel() { m_subscription.cancel(); }

    QList<T> values;
    int errors = 0;

private:
    [[nodiscard]] bool waitWhileDelivering(const std::function<bool()> &done) const
    {
        return bool(waitWhileMoving(
            done, [this] { return values.size() + errors; }, std::chrono::milliseconds(5'000)));
    }

    typename ValueStream<T>::Subscription m_subscription;
    // Last, so that the subscription ends before what its handlers write to goes away.
    QObject m_owner;
};

} // namespace velto::test
