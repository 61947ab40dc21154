#pragma once

#include "base/value_stream.h"
#include "record_fields.h"
#include "wait_while_moving.h"

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace velto::test {

// How long a stream may deliver nothing before a wait on it gives up: long enough for a read of a
// few thousand rows on a loaded machine; only a failing test waits this long.
inline constexpr std::chrono::milliseconds kListTimeout = kStillLimit;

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
            &m_owner, [this](const List &list) { m_lists.append(list); },
            [this](std::exception_ptr error) { m_errors.append(messageOf(error)); });
    }

    // The first list that satisfies `predicate` among those received after the list this last
    // returned, waiting for it as long as lists or errors keep coming, up to `stillFor` after the
    // last: a stream that reads a table again after each of many changes delivers the one expected
    // late on a loaded machine, but not with nothing before it. Fails the test, naming `what`,
    // when it does not come.
    [[nodiscard]] std::optional<List> next(const char *what, const Predicate &predicate,
                                           std::chrono::milliseconds stillFor = kListTimeout)
    {
        std::optional<List> found;
        const auto look = [&] {
            for (; m_cursor < m_lists.size() && !found; ++m_cursor) {
                if (predicate(m_lists[m_cursor]))
                    found = m_lists[m_cursor];
            }
            return found.has_value();
        };
        const MovingWait wait = waitWhileMoving(
            look, [this] { return delivered(); }, stillFor);
        if (found)
            return found;
        ADD_FAILURE() << "no list where " << what << ": " << wait.describe(QStringLiteral("lists or errors received"))
                      << "; the latest:\n"
                      << (m_lists.isEmpty() ? QStringLiteral("none") : describe(m_lists.last())).toStdString()
                      << "\nstream errors: " << m_errors.join(QStringLiteral("; ")).toStdString();
        return std::nullopt;
    }

    // The first list received after the one `next` last returned.
    [[nodiscard]] std::optional<List> next(const char *what = "any list")
    {
        return next(what, [](const List &) { return true; });
    }

    // Waits until this many lists, or errors, have been received in all, as long as they keep coming.
    [[nodiscard]] bool waitForLists(qsizetype count)
    {
        return bool(
            waitWhileMoving([&] { return m_lists.size() >= count; }, [this] { return delivered(); }, kListTimeout));
    }
    [[nodiscard]] bool waitForErrors(qsizetype count)
    {
        return bool(
            waitWhileMoving([&] { return m_errors.size() >= count; }, [this] { return delivered(); }, kListTimeout));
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

    [[nodiscard]] qsizetype delivered() const { return m_lists.size() + m_errors.size(); }

    QList<List> m_lists;
    QStringList m_errors;
    qsizetype m_cursor = 0;
    typename ListStream<T>::Subscription m_subscription;
    // Last, so that the subscription ends before what its handlers write to goes away.
    QObject m_owner;
};

} // namespace velto::test
