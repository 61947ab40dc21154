/*
 * Chooses where the calendar's events, themes, photos and notes are kept and offers each as a live
 * list. Each repository provider runs repositoryFor, which builds a backend repository for a
 * signed-in user with a table factory and a local one over the shared database otherwise. The list
 * providers watch their repository and stream all it holds, so signing in or out swaps the
 * repository and restarts the lists without the readers doing anything.
 */
#include "data_providers.h"

#include "base/pending_writes.h"
#include "providers/account/account_providers.h"
#include "repositories/local_event_repository.h"
#include "repositories/local_photo_repository.h"
#include "repositories/local_theme_repository.h"
#include "repositories/supabase_event_repository.h"
#include "repositories/supabase_photo_repository.h"
#include "repositories/supabase_theme_repository.h"

#include <optional>

namespace velto {

namespace {

// The pointer is taken by value so that the coroutine's frame keeps the database alive until the
// close has finished.
[[nodiscard]] QCoro::Task<> closeDatabase(std::shared_ptr<LocalDatabase> database)
{
    co_await database->close();
}

// The signed-in user's backend repository over its tables when there is a user and a backend
// client, the local one otherwise. Only the id is watched, so a change of user rebuilds the
// repository and a renewed session of the same user keeps it; the local file is watched, and so
// opened, only in the local case.
template <typename Repository, typename Local, typename Backend, const TableKey &...tables>
[[nodiscard]] std::shared_ptr<Repository> repositoryFor(state::Ref &ref)
{
    // Both are watched before either is tested, so a change of one is noticed even while the other
    // is missing.
    const std::optional<QString> userId = ref.watch(signedInUserIdProvider);
    const std::optional<RemoteTableFactory> factory = ref.watch(remoteTableFactoryProvider);
    if (!userId || !factory)
        return std::make_shared<Local>(ref.watch(databaseProvider));
    // The pack makes one table per key, in the order given: themes pass eventThemes and then
    // events to the constructor, events just one table. The order in the template arguments must
    // therefore match the constructor's parameters.
    return std::make_shared<Backend>((*factory)(tables, *userId)...);
}

template <typename T, typename Repository>
[[nodiscard]] state::AsyncProvider<QList<T>> listOf(const char *name,
                                                    const state::Provider<std::shared_ptr<Repository>> &repository)
{
    // The lambda keeps a reference to the repository provider, not a copy, so only providers that
    // live as long as the list, such as the namespace-level ones below, may be passed. The
    // repository is used without a null check, which holds because repositoryFor returns an object
    // in both cases.
    return state::streamProvider<QList<T>>(
        name, [&repository](state::Ref &ref) { return ref.watch(repository)->watchAll(); });
}

} // namespace

const state::Provider<std::shared_ptr<LocalDatabase>> databaseProvider =
    state::provider<std::shared_ptr<LocalDatabase>>("databaseProvider", [](state::Ref &ref) {
        auto database = std::make_shared<LocalDatabase>();
        // A dispose callback cannot await, so the close is launched as a write of its own. The
        // captured pointer keeps the database until then, though the provider has let go of it.
        ref.onDispose([database] { launchWrite(closeDatabase(database)); });
        return database;
    });

const state::Provider<std::shared_ptr<EventRepository>> eventRepositoryProvider =
    state::provider<std::shared_ptr<EventRepository>>(
        "eventRepositoryProvider",
        &repositoryFor<EventRepository, LocalEventRepository, SupabaseEventRepository, CalendarTables::events>);
// Themes alone name two tables; swapping the keys would still compile but hand the repository its
// tables in the wrong places.
const state::Provider<std::shared_ptr<ThemeRepository>> themeRepositoryProvider =
    state::provider<std::shared_ptr<ThemeRepository>>(
        "themeRepositoryProvider", &repositoryFor<ThemeRepository, LocalThemeRepository, SupabaseThemeRepository,
                                                  CalendarTables::eventThemes, CalendarTables::events>);
const state::Provider<std::shared_ptr<PhotoRepository>> photoRepositoryProvider =
    state::provider<std::shared_ptr<PhotoRepository>>(
        "photoRepositoryProvider",
        &repositoryFor<PhotoRepository, LocalPhotoRepository, SupabasePhotoRepository, CalendarTables::dayPhotos>);
const state::Provider<std::shared_ptr<NoteRepository>> noteRepositoryProvider =
    state::provider<std::shared_ptr<NoteRepository>>(
        "noteRepositoryProvider",
        &repositoryFor<NoteRepository, LocalNoteRepository, SupabaseNoteRepository, CalendarTables::dayNotes>);

const state::AsyncProvider<QList<Event>> eventsProvider = listOf<Event>("eventsProvider", eventRepositoryProvider);
const state::AsyncProvider<QList<EventTheme>> themesProvider =
    listOf<EventTheme>("themesProvider", themeRepositoryProvider);
const state::AsyncProvider<QList<DayPhoto>> photosProvider =
    listOf<DayPhoto>("photosProvider", photoRepositoryProvider);
const state::AsyncProvider<QList<DayNote>> notesProvider = listOf<DayNote>("notesProvider", noteRepositoryProvider);

} // namespace velto
