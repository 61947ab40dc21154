#pragma once

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <utility>

namespace velto::test {

// Keeps what an opened route ends with, for a test to look at once the events have settled.
// Empty until the task ends; then the value, or none for a dismissal.
template <typename T>
class Awaited
{
public:
    explicit Awaited(QCoro::Task<std::optional<T>> task) { (void)keep(std::move(task), m_outcome); }

    [[nodiscard]] bool hasEnded() const { return m_outcome->has_value(); }
    [[nodiscard]] const std::optional<T> &value() const { return **m_outcome; }

private:
    using Outcome = std::shared_ptr<std::optional<std::optional<T>>>;

    [[nodiscard]] static QCoro::Task<> keep(QCoro::Task<std::optional<T>> task, Outcome outcome)
    {
        outcome->emplace(co_await std::move(task));
    }

    Outcome m_outcome = std::make_shared<std::optional<std::optional<T>>>();
};

} // namespace velto::test
