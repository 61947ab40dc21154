#pragma once

#include "data/database/local_database.h"
#include "models/day_photo.h"
#include "models/event.h"
#include "models/event_theme.h"
#include "repositories/event_repository.h"
#include "repositories/note_repository.h"
#include "repositories/photo_repository.h"
#include "repositories/theme_repository.h"
#include "state/state.h"

#include <QList>

#include <memory>

// The data: the local database, the four repositories and their four lists.
namespace velto {

// The local file. Built the first time a local repository (or the importer) needs it, so a user
// who never works locally never opens it; closed when the provider goes.
extern const state::Provider<std::shared_ptr<LocalDatabase>> databaseProvider;

// The repositories serve the signed-in user's backend rows while somebody is signed in, and the
// local file otherwise. Each is built anew when the user id changes.
extern const state::Provider<std::shared_ptr<EventRepository>> eventRepositoryProvider;
extern const state::Provider<std::shared_ptr<ThemeRepository>> themeRepositoryProvider;
extern const state::Provider<std::shared_ptr<PhotoRepository>> photoRepositoryProvider;
extern const state::Provider<std::shared_ptr<NoteRepository>> noteRepositoryProvider;

// The whole lists, again after every change; they follow their repository.
extern const state::AsyncProvider<QList<Event>> eventsProvider;
extern const state::AsyncProvider<QList<EventTheme>> themesProvider;
extern const state::AsyncProvider<QList<DayPhoto>> photosProvider;
extern const state::AsyncProvider<QList<DayNote>> notesProvider;

} // namespace velto
