#pragma once

#include "data/backend/supabase_client.h"
#include "support/fake_backend_server.h"

#include <QTemporaryDir>

namespace velto::test {

// A backend client of the fake server, nobody signed in, its session kept in a folder of its own.
class FakeServerClient
{
public:
    explicit FakeServerClient(const FakeBackendServer &server)
        : m_client(server.url(), QStringLiteral("key"),
                   backend::SupabaseOptions{.sessionFolder = m_folder.path(),
                                            .sessionBacking = backend::SessionStore::Backing::fileOnly})
    {
    }

    [[nodiscard]] backend::SupabaseClient &operator*() { return m_client; }

private:
    QTemporaryDir m_folder;
    backend::SupabaseClient m_client;
};

} // namespace velto::test
