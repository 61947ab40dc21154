#pragma once

#include "data/database/local_database.h"

#include <functional>
#include <memory>

namespace velto::bench {

// The local store in `folder`, as the program builds it; returns once its first job has run, so
// the file is open and current.
[[nodiscard]] std::shared_ptr<LocalDatabase> openLocalStore(const QString &folder);
void closeLocalStore(LocalDatabase &database);
// Makes a current, empty file in `folder` through the local store and closes it; its path.
[[nodiscard]] QString createCurrentFile(const QString &folder);
// The first column of the first row of `sql`, read on the store's worker.
[[nodiscard]] qint64 queryInteger(LocalDatabase &database, const QString &sql);
[[nodiscard]] qint64 countEvents(LocalDatabase &database);

// Handles this thread's events until `done` holds; the run fails when `what` does not come.
void waitUntil(const QString &what, const std::function<bool()> &done);

} // namespace velto::bench
