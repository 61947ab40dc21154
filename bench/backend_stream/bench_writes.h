#pragma once

#include "samples.h"

#include "support/local_backend.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace velto::bench {

// An event row of the user, a minute after the last, so that streams have an order to keep.
[[nodiscard]] QJsonObject benchRow(const QString &userId, const QString &id, int minute);

// The rows upserted as one bare HTTP request with the token; how long until it was answered.
// Throws std::runtime_error when it fails.
[[nodiscard]] BenchClock::duration timedBareWrite(const test::LocalBackend &backend, const QByteArray &token,
                                                  const QJsonArray &rows);

} // namespace velto::bench
