#pragma once

#include "samples.h"

#include "base/value_stream.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace velto::bench {

// Listens to a table stream and notes when a list that passes the awaited test arrives: the
// moment is taken as the list reaches the listener, before the test looks at it.
class ListWaiter
{
public:
    using Rows = QList<QJsonObject>;
    using Test = std::function<bool(const Rows &)>;

    explicit ListWaiter(const ListStream<QJsonObject> &stream);

    // Lists that arrive from now on are checked against the test.
    void expect(Test test);
    // Runs the event loop until a list passed the expected test or the timeout ran out; when
    // that list arrived.
    [[nodiscard]] std::optional<BenchClock::time_point> wait(std::chrono::milliseconds timeout);
    void cancel() { m_subscription.cancel(); }

    [[nodiscard]] const Rows &latest() const { return m_latest; }
    [[nodiscard]] const QStringList &errors() const { return m_errors; }

private:
    void receive(const Rows &rows);

    Rows m_latest;
    QStringList m_errors;
    Test m_test;
    std::optional<BenchClock::time_point> m_passedAt;
    std::function<void()> m_wake;
    // Last, so that the subscription ends before what its handlers write to goes away.
    QObject m_owner;
    ListStream<QJsonObject>::Subscription m_subscription;
};

// Tests for the lists of events rows.
[[nodiscard]] ListWaiter::Test holdingId(const QString &id);
[[nodiscard]] ListWaiter::Test holdingTitle(const QString &id, const QString &title);
[[nodiscard]] ListWaiter::Test ofSize(qsizetype size);

} // namespace velto::bench
