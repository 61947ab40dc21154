#pragma once

#include "base/task_launcher.h"

#include <memory>
#include <utility>

namespace velto::detail {

template <typename Prefs, typename Value>
[[nodiscard]] QCoro::Task<> saveKeepingStore(std::shared_ptr<Prefs> prefs, Value value)
{
    co_await prefs->save(std::move(value));
}

} // namespace velto::detail

namespace velto {

// Saves a setting without waiting for it: the change is in effect already, and a failed save only
// means the next start loads the older value. The store object lives until its save is done.
template <typename Prefs, typename Value>
void saveInBackground(std::shared_ptr<Prefs> prefs, Value value)
{
    launchTask(detail::saveKeepingStore(std::move(prefs), std::move(value)));
}

} // namespace velto
