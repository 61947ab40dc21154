#include "support/in_memory_repositories.h"
#include "support/repository_contract.h"

namespace velto::test {
namespace {

// Fresh in-memory repositories; there is nothing to set up or tear down.
class InMemoryBacking
{
public:
    [[nodiscard]] QCoro::Task<RepositorySet> create()
    {
        co_return RepositorySet{.events = &m_repositories.events,
                                .themes = &m_repositories.themes,
                                .photos = &m_repositories.photos,
                                .notes = &m_repositories.notes};
    }

private:
    InMemoryRepositories m_repositories;
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(InMemory, RepositoryContract, ::testing::Types<InMemoryBacking>);

} // namespace velto::test
