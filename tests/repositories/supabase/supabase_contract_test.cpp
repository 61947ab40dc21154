#include "backend_account.h"

namespace velto::test {
namespace {

// The four backend repositories of a new user of the local test backend.
class SupabaseBacking
{
public:
    // Each row of a batch is reported as a change of its own.
    static constexpr bool partialBatchLists = true;

    [[nodiscard]] QCoro::Task<RepositorySet> create() { co_return m_account.repositories(); }

private:
    BackendAccount m_account;
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Supabase, RepositoryContract, ::testing::Types<SupabaseBacking>);

} // namespace velto::test
