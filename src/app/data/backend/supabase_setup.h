#pragma once

#include "supabase_client.h"

#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// Whether the program has a backend, and its one client. The project address and the
// publishable key are fixed at build time; the environment variables VELTO_SUPABASE_URL and
// VELTO_SUPABASE_KEY, when set, take their place (runs against a local test backend).
class SupabaseSetup
{
public:
    struct Configuration {
        QString projectUrl; // trimmed
        QString clientKey;  // trimmed
    };

    [[nodiscard]] static Configuration configuration();
    // Both the address and the key are non-empty.
    [[nodiscard]] static bool isConfigured();
    // Brings the client up once (restoring the stored session, without the network); does
    // nothing when not configured or already done. A failure leaves the program without client.
    [[nodiscard]] static QCoro::Task<> initialize();
    // The client once initialised, otherwise none.
    [[nodiscard]] static backend::SupabaseClient *client();
};

} // namespace velto
