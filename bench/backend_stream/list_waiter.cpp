/*
 * Turns a stream of lists into a moment to wait for. A caller sets a test with expect, causes a
 * change, then calls wait; receive runs for each emitted list and stamps the first one that
 * passes. The order matters, because a list that arrived before expect is not looked at again.
 */
#include "list_waiter.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

QString messageOf(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"unknown error"_s;
    }
}

} // namespace

ListWaiter::ListWaiter(const ListStream<QJsonObject> &stream)
{
    // Errors are only collected and do not end a wait, so a failed stream shows as a timeout with
    // its messages in errors.
    m_subscription = stream.listen(
        &m_owner, [this](const Rows &rows) { receive(rows); },
        [this](std::exception_ptr error) { m_errors.append(messageOf(error)); });
}

void ListWaiter::expect(Test test)
{
    m_test = std::move(test);
    // Forgets the earlier pass, or the next wait would return the old moment at once.
    m_passedAt.reset();
}

void ListWaiter::receive(const Rows &rows)
{
    const BenchClock::time_point arrived = BenchClock::now();
    m_latest = rows;
    // Only the first passing list sets the time, though m_latest follows each one.
    if (m_passedAt || !m_test || !m_test(rows))
        return;
    m_passedAt = arrived;
    if (m_wake)
        m_wake();
}

std::optional<BenchClock::time_point> ListWaiter::wait(std::chrono::milliseconds timeout)
{
    // The list may have passed before wait was called; then no loop is needed.
    if (!m_passedAt) {
        QEventLoop loop;
        QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
        m_wake = [&loop] { loop.quit(); };
        loop.exec();
        m_wake = nullptr;
    }
    return m_passedAt;
}

ListWaiter::Test holdingId(const QString &id)
{
    // The id is captured by value, as the test outlives this call.
    return [id](const ListWaiter::Rows &rows) {
        return std::any_of(rows.begin(), rows.end(), [&id](const QJsonObject &row) { return row["id"_L1] == id; });
    };
}

ListWaiter::Test holdingTitle(const QString &id, const QString &title)
{
    return [id, title](const ListWaiter::Rows &rows) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const QJsonObject &row) { return row["id"_L1] == id && row["title"_L1] == title; });
    };
}

ListWaiter::Test ofSize(qsizetype size)
{
    return [size](const ListWaiter::Rows &rows) { return rows.size() == size; };
}

} // namespace velto::bench
