#include "bench_client.h"

#include "support/wait_for_task.h"

namespace velto::bench {

BenchClient::BenchClient(const test::LocalBackend &backend, const test::BackendUser &user)
    : m_client(backend.url(), QString::fromUtf8(backend.anonKey()),
               backend::SupabaseOptions{.sessionFolder = m_folder.path(),
                                        .sessionBacking = backend::SessionStore::Backing::fileOnly})
{
    test::waitForTask(m_client.initialize());
    test::waitForTask(m_client.auth().signInWithPassword(user.email, user.password));
}

} // namespace velto::bench
