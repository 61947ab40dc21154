/*
 * Builds a chain from one shared local database to four live lists. repositoryFor() makes each
 * repository and watches the signed-in user id and the database; listOf() makes each list and
 * streams watchAll() of the current repository. A change of user therefore gives new repositories
 * and then new streams, while the database stays as it is because its own provider watches
 * nothing.
 */
#include "data_providers.h"

#include "account_providers.h"
#include "repositories/local_event_repository.h"
#include "repositories/local_photo_repository.h"
#include "repositories/local_theme_repository.h"
#include "services/task_launcher.h"

#include <optional>

namespace velto {

namespace {

// The pointer is taken by value so that the coroutine itself keeps the database alive until
// close() has finished, when the provider has already let go of it.
QCoro::Task<> closeDatabase(std::shared_ptr<LocalDatabase> database)
{
    co_await database->close();
}

// Every user id, none included, is served from the local file until the backend repositories join:
// they take the case of a user id with a backend client here. Watching the id already makes a
// change of user rebuild the repository, and a renewed session of the same user keep it.
template <typename Repository, typename Local>
[[nodiscard]] std::shared_ptr<Repository> repositoryFor(state::Ref &ref)
{
    [[maybe_unused]] const std::optional<QString> userId = ref.watch(signedInUserIdProvider);
    return std::make_shared<Local>(ref.watch(databaseProvider));
}

template <typename T, typename Repository>
[[nodiscard]] state::AsyncHolder<QList<T>> listOf(const char *name,
                                                  const state::Holder<std::shared_ptr<Repository>> &repository)
{
    // The repository is watched, not just read, so a rebuilt one makes this call watchAll() again
    // on the new object. The lambda keeps a reference to the holder, which must therefore live as
    // long as the list's provider; the holders passed in below are namespace-scope objects.
    return state::streamProvider<QList<T>>(
        name, [&repository](state::Ref &ref) { return ref.watch(repository)->watchAll(); });
}

} // namespace

const state::Holder<std::shared_ptr<LocalDatabase>> databaseProvider =
    state::provider<std::shared_ptr<LocalDatabase>>("databaseProvider", [](state::Ref &ref) {
        auto database = std::make_shared<LocalDatabase>();
        // Disposal does not wait for the close, which runs as a task of its own. The callback's
        // copy of the pointer keeps the database until that task has taken it over.
        ref.onDispose([database] { launchTask(closeDatabase(database)); });
        return database;
    });

const state::Holder<std::shared_ptr<EventRepository>> eventRepositoryProvider =
    state::provider<std::shared_ptr<EventRepository>>("eventRepositoryProvider",
                                                      &repositoryFor<EventRepository, LocalEventRepository>);
const state::Holder<std::shared_ptr<ThemeRepository>> themeRepositoryProvider =
    state::provider<std::shared_ptr<ThemeRepository>>("themeRepositoryProvider",
                                                      &repositoryFor<ThemeRepository, LocalThemeRepository>);
const state::Holder<std::shared_ptr<PhotoRepository>> photoRepositoryProvider =
    state::provider<std::shared_ptr<PhotoRepository>>("photoRepositoryProvider",
                                                      &repositoryFor<PhotoRepository, LocalPhotoRepository>);
const state::Holder<std::shared_ptr<NoteRepository>> noteRepositoryProvider =
    state::provider<std::shared_ptr<NoteRepository>>("noteRepositoryProvider",
                                                     &repositoryFor<NoteRepository, LocalNoteRepository>);

// Only the element type is spelled out in these four; the repository type is deduced from the
// holder passed in.
const state::AsyncHolder<QList<Event>> eventsProvider = listOf<Event>("eventsProvider", eventRepositoryProvider);
const state::AsyncHolder<QList<EventTheme>> themesProvider =
    listOf<EventTheme>("themesProvider", themeRepositoryProvider);
const state::AsyncHolder<QList<DayPhoto>> photosProvider = listOf<DayPhoto>("photosProvider", photoRepositoryProvider);
const state::AsyncHolder<QList<DayNote>> notesProvider = listOf<DayNote>("notesProvider", noteRepositoryProvider);

} // namespace velto
