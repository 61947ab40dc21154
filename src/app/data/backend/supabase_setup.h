#pragma once

#include "supabase_client.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <memory>

namespace velto {

// Whether the program has a backend, and how its client comes up. The project address and the
// publishable key are fixed at build time; the environment variables VELTO_SUPABASE_URL and
// VELTO_SUPABASE_KEY, when set, take their place (runs against a local test backend).
class SupabaseSetup
{
public:
    struct Configuration {
        QString projectUrl; // trimmed
        QString clientKey;  // trimmed

        // Both the address and the key are non-empty.
        [[nodiscard]] bool isComplete() const { return !projectUrl.isEmpty() && !clientKey.isEmpty(); }
    };

    [[nodiscard]] static Configuration configuration();
    [[nodiscard]] static bool isConfigured() { return configuration().isComplete(); }
    // Brings the program's client up (restoring the stored session, without the network); none
    // when not configured. A failure reaches the caller. The start-up calls it once and owns
    // the client, so no provider sees a half-initialised one.
    [[nodiscard]] static QCoro::Task<std::unique_ptr<backend::SupabaseClient>> initialize();
};

} // namespace velto
