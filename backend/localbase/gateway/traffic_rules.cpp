/*
 * Keeps failures and delays as two lists in the order they were added, and lets each request use
 * up one turn of the first rule that covers its path. Both kinds share take.
 */
#include "traffic_rules.h"

namespace velto::gateway {

namespace {

// The match has to end at a path segment: "/rest/v1" does not cover "/rest/v10". The size
// comparison comes before at(), which would otherwise read past the end of an equal path.
bool covers(const QString &rulePath, const QString &path)
{
    return path.startsWith(rulePath) &&
           (path.size() == rulePath.size() || rulePath.endsWith(u'/') || path.at(rulePath.size()) == u'/');
}

} // namespace

void TrafficRules::addFailure(const QString &path, int count, const InjectedFailure &failure)
{
    m_failures.append({path, count, failure});
}

void TrafficRules::addDelay(const QString &path, int count, std::chrono::milliseconds delay)
{
    m_delays.append({path, count, delay});
}

std::optional<InjectedFailure> TrafficRules::takeFailure(const QString &path)
{
    return take(m_failures, path);
}

std::chrono::milliseconds TrafficRules::takeDelay(const QString &path)
{
    return take(m_delays, path).value_or(std::chrono::milliseconds::zero());
}

void TrafficRules::clear()
{
    m_failures.clear();
    m_delays.clear();
}

template <typename Value>
std::optional<Value> TrafficRules::take(QList<Rule<Value>> &rules, const QString &path)
{
    for (qsizetype i = 0; i < rules.size(); ++i) {
        if (covers(rules[i].path, path)) {
            // Copied first, because removeAt destroys the rule that holds it.
            const Value value = rules[i].value;
            if (--rules[i].remaining <= 0) {
                rules.removeAt(i);
            }
            return value;
        }
    }
    return std::nullopt;
}

} // namespace velto::gateway
