#include "data/database/local_database.h"
#include "repositories/local_event_repository.h"
#include "repositories/local_photo_repository.h"
#include "repositories/local_theme_repository.h"
#include "support/repository_contract.h"

#include <QTemporaryDir>

namespace velto::test {
namespace {

// The four local repositories over a fresh store file in a temporary folder.
class LocalBacking
{
public:
    [[nodiscard]] QCoro::Task<RepositorySet> create()
    {
        co_return RepositorySet{.events = &m_events, .themes = &m_themes, .photos = &m_photos, .notes = &m_notes};
    }

    // The file closes on the database's own thread; nothing needs to wait for it.
    ~LocalBacking() { (void)m_database->close(); }

private:
    QTemporaryDir m_folder;
    std::shared_ptr<LocalDatabase> m_database =
        std::make_shared<LocalDatabase>([folder = m_folder.path()] { return folder; });
    LocalEventRepository m_events{m_database};
    LocalThemeRepository m_themes{m_database};
    LocalPhotoRepository m_photos{m_database};
    LocalNoteRepository m_notes{m_database};
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Local, RepositoryContract, ::testing::Types<LocalBacking>);

} // namespace velto::test
