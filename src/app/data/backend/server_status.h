#pragma once

#include <QHashFunctions>
#include <QString>

namespace velto {

enum class ServerStatusKind { ok, notConfigured, failed };

// The result of one health check: the server's host name when it is ok, otherwise a Korean
// reason to show.
struct ServerStatus {
    ServerStatusKind kind = ServerStatusKind::failed;
    QString detail;

    friend bool operator==(const ServerStatus &, const ServerStatus &) = default;
};

inline size_t qHash(const ServerStatus &status, size_t seed = 0)
{
    return qHashMulti(seed, static_cast<int>(status.kind), status.detail);
}

} // namespace velto
