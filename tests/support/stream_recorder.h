#pragma once

#include "repositories/list_stream.h"
#include "services/database/database.h"
#include "support/wait_for_task.h"
#include "support/test_values.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>

#include <QCoro/QCoroTask>

#include <exception>

namespace velto::test {

// What a stream delivered to one subscriber, in order.
template <typename T> class Recorder
{
public:
    explicit Recorder(const ListStream<T> &stream)
    {
        m_subscription = stream.listen(
            &m_owner, [this](const QList<T> &list) { lists.append(list); },
            [this](std::exception_ptr error) { errors.append(describe(error)); });
    }
    void cancel() { m_subscription.cancel(); }

    [[nodiscard]] bool waitForLists(qsizetype count) const
    {
        return QTest::qWaitFor([&] { return lists.size() >= count; }, 5000);
    }
    [[nodiscard]] bool waitForErrors(qsizetype count) const
    {
        return QTest::qWaitFor([&] { return errors.size() >= count; }, 5000);
    }

    QList<QList<T>> lists;
    QStringList errors;

private:
    static QString describe(const std::exception_ptr &error)
    {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        } catch (...) {
            return QStringLiteral("unknown");
        }
    }

    QObject m_owner;
    typename ListStream<T>::Subscription m_subscription;
};

// Lets every report, re-read and delivery that is under way reach its subscribers.
inline void settle(Database &database)
{
    for (int round = 0; round < 3; ++round) {
        waitForTask(database.run([](Connection &) {}));
        QCoreApplication::processEvents();
    }
}

} // namespace velto::test
