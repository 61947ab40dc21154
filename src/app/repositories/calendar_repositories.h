#pragma once

#include "repositories/event_repository.h"
#include "repositories/note_repository.h"
#include "repositories/photo_repository.h"
#include "repositories/theme_repository.h"

#include <memory>

namespace velto {

// The four repositories of one backing: the local file, or the signed-in user's backend rows.
struct CalendarRepositories {
    std::shared_ptr<EventRepository> events;
    std::shared_ptr<ThemeRepository> themes;
    std::shared_ptr<NoteRepository> notes;
    std::shared_ptr<PhotoRepository> photos;
};

} // namespace velto
