#pragma once

#include "base/task_launcher.h"

#include <memory>
#include <utility>

namespace velto::detail {

template <typename Store>
[[nodiscard]] QCoro::Task<> keepingStore(std::shared_ptr<Store>, QCoro::Task<> task)
{
    co_await std::move(task);
}

} // namespace velto::detail

namespace velto {

// Runs a task of a settings store without waiting for it: the change is in effect already, and a
// failed write only means the next start loads the older value. The store object lives until its
// task is done.
template <typename Store>
void runInBackground(std::shared_ptr<Store> store, QCoro::Task<> task)
{
    launchTask(detail::keepingStore(std::move(store), std::move(task)));
}

// Saves a setting (or a change of it, from one value to another) and tells whether the store keeps
// it. The store object lives until then.
template <typename Prefs, typename... Values>
[[nodiscard]] QCoro::Task<bool> savedBy(std::shared_ptr<Prefs> prefs, Values... values)
{
    co_return co_await prefs->save(std::move(values)...);
}

// Saves a setting in the background.
template <typename Prefs, typename Value>
void saveInBackground(std::shared_ptr<Prefs> prefs, Value value)
{
    QCoro::Task<> save = prefs->save(std::move(value));
    runInBackground(std::move(prefs), std::move(save));
}

} // namespace velto
