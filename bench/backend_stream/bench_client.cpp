/*
 * Brings a client to the signed-in state within its constructor: first it is started, then the
 * user signs in.
 */
#include "bench_client.h"

#include "finish.h"

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

// m_folder is declared before m_client, so its path exists here and the folder outlives the
// client.
BenchClient::BenchClient(const test::LocalBackend &backend, const test::BackendUser &user)
    : m_client(backend.url(), QString::fromUtf8(backend.anonKey()),
               backend::SupabaseOptions{.sessionFolder = m_folder.path(),
                                        .sessionBacking = backend::SessionStore::Backing::fileOnly})
{
    finish(u"the client to start"_s, m_client.initialize());
    finish(u"the sign-in"_s, m_client.auth().signInWithPassword(user.email, user.password));
}

} // namespace velto::bench
