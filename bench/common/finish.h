#pragma once

#include "patience.h"

#include "support/wait_for_task.h"

#include <QString>

#include <chrono>
#include <utility>

namespace velto::bench {

// Runs `task` to its end as the tests do, its exception coming out here; past `patience` the run
// fails, naming `what`.
template <typename T>
T finish(const QString &what, QCoro::Task<T> task, std::chrono::milliseconds patience = kPatience)
{
    const Patience waiting(what, patience);
    return test::waitForTask(std::move(task));
}

} // namespace velto::bench
