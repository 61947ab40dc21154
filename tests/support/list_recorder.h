#pragma once

#include "base/value_stream.h"
#include "record_fields.h"
#include "wait_until.h"

#include <QEventLoop>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace velto::test {

// Long enough for a backend round trip on a slow machine; only a failing test waits this long.
inline constexpr std::chrono::milliseconds kListTimeout{10'000};

// Subscribes on creation and keeps every list and error the stream delivers, so that a test can
// wait for the list it expects even when quick changes arrive coalesced into fewer lists.
// The subscription ends with the recorder.
template <typename T>
class ListRecorder
{
public:
    using List = QList<T>;
    using Predicate = std::function<bool(const List &)>;

    explicit ListRecorder(const ListStream<T> &stream)
    {
        m_subscription = stream.listen(
            &m_owner,
            [this](const List &list) {
                m_lists.append(list);
                wake();
            },
            [this](std::exception_ptr error) {
                m_errors.append(messageOf(error));
                wake();
            });
    }

    // The first list that satisfies `predicate` among those received after the list this last
    // returned, waiting up to `timeout` for it to come. Fails the test, naming `what`, when it
    // does not come.
    [[nodiscard]] std::optional<List> next(const char *what, const Predicate &predicate,
                                           std::chrono::milliseconds timeout = kListTimeout)
    {
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.start(timeout);
        while (true) {
            for (qsizetype i = m_cursor; i < m_lists.size(); ++i) {
                if (predicate(m_lists[i])) {
                    m_cursor = i + 1;
                    return m_lists[i];
                }
            }
            if (!deadline.isActive())
                break;
            QEventLoop loop;
            m_wake = [&loop] { loop.quit(); };
            QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
            loop.exec();
            m_wake = nullptr;
        }
        ADD_FAILURE() << "no list where " << what << " within " << timeout.count() << " ms; " << m_lists.size()
                      << " lists received, the latest:\n"
                      << (m_lists.isEmpty() ? QStringLiteral("none") : describe(m_lists.last())).toStdString()
                      << "\nstream errors: " << m_errors.join(QStringLiteral("; ")).toStdString();
        return std::nullopt;
    }

    // The first list received after the one `next` last returned.
    [[nodiscard]] std::optional<List> next(const char *what = "any list")
    {
        return next(what, [](const List &) { return true; });
    }

    // Waits until this many lists, or errors, have been received in all.
    [[nodiscard]] bool waitForLists(qsizetype count)
    {
        return waitUntil([&] { return m_lists.size() >= count; });
    }
    [[nodiscard]] bool waitForErrors(qsizetype count)
    {
        return waitUntil([&] { return m_errors.size() >= count; });
    }

    void cancel() { m_subscription.cancel(); }

    // Every list received so far, in order.
    [[nodiscard]] const QList<List> &lists() const { return m_lists; }
    [[nodiscard]] const QStringList &errors() const { return m_errors; }

private:
    static QString messageOf(const std::exception_ptr &error)
    {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        } catch (...) {
            return QStringLiteral("unknown error");
        }
    }

    template <typename Done>
    [[nodiscard]] static bool waitUntil(Done done)
    {
        return test::waitUntil(done, kListTimeout);
    }

    void wake() const
    {
        if (m_wake)
            m_wake();
    }

    QList<List> m_lists;
    QStringList m_errors;
    qsizetype m_cursor = 0;
    std::function<void()> m_wake;
    typename ListStream<T>::Subscription m_subscription;
    // Last, so that the subscription ends before what its handlers write to goes away.
    QObject m_owner;
};

} // namespace velto::test
