#pragma once

#include "data/backend/supabase_client.h"
#include "support/local_backend.h"

#include <QTemporaryDir>

namespace velto::bench {

// A client of the local test backend signed in as the user, with a session folder of its own,
// as on a computer of its own.
class BenchClient
{
public:
    BenchClient(const test::LocalBackend &backend, const test::BackendUser &user);

    [[nodiscard]] backend::SupabaseClient &operator*() { return m_client; }
    [[nodiscard]] backend::SupabaseClient *operator->() { return &m_client; }

private:
    QTemporaryDir m_folder;
    backend::SupabaseClient m_client;
};

} // namespace velto::bench
