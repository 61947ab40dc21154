#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace velto::gateway {

// What an injected failure answers instead of the service.
struct InjectedFailure {
    int status = 503;
    QByteArray body;
    bool drop = false; // close the connection without an answer
};

// Failures and delays that tests ask for on the next requests of a path. A rule's path covers
// itself and everything below it ("/rest/v1" covers "/rest/v1/events").
class TrafficRules
{
public:
    void addFailure(const QString &path, int count, const InjectedFailure &failure);
    void addDelay(const QString &path, int count, std::chrono::milliseconds delay);
    // The failure for this request, used up by it.
    [[nodiscard]] std::optional<InjectedFailure> takeFailure(const QString &path);
    // How long this request's answer is held back, used up by it.
    [[nodiscard]] std::chrono::milliseconds takeDelay(const QString &path);
    void clear();

private:
    template <typename Value>
    struct Rule {
        QString path;
        int remaining;
        Value value;
    };

    template <typename Value>
    [[nodiscard]] static std::optional<Value> take(QList<Rule<Value>> &rules, const QString &path);

    QList<Rule<InjectedFailure>> m_failures;
    QList<Rule<std::chrono::milliseconds>> m_delays;
};

} // namespace velto::gateway
