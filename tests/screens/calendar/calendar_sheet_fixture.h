#pragma once

#include "providers/data/data_providers.h"
#include "recording_notes.h"
#include "support/fixed_now.h"
#include "support/gui/screen_fixture.h"
#include "support/in_memory_repositories.h"

#include <memory>

namespace velto::test {

// A blank page of the program's window over in-memory repositories, for sheets and dialogs, with
// the calendar's clock at a moment the test chooses (a Wednesday afternoon unless it moves it).
class CalendarSheetTest : public ScreenTest
{
protected:
    CalendarSheetTest()
    {
        makeContainer({state::overrideValue(eventRepositoryProvider,
                                            std::shared_ptr<EventRepository>(m_memory.store, &m_memory.events)),
                       state::overrideValue(themeRepositoryProvider,
                                            std::shared_ptr<ThemeRepository>(m_memory.store, &m_memory.themes)),
                       state::overrideValue(noteRepositoryProvider, std::shared_ptr<NoteRepository>(m_notes)),
                       state::overrideValue(photoRepositoryProvider,
                                            std::shared_ptr<PhotoRepository>(m_memory.store, &m_memory.photos))});
        showPage();
    }

    // The one shown widget of that type that assistive technology announces as `name`.
    template <typename W = QWidget>
    [[nodiscard]] W *named(const QString &name) const
    {
        return findByName<W>(m_window.get(), name);
    }

    FixedNow m_now{QDateTime(QDate(2025, 3, 12), QTime(14, 20))};
    InMemoryRepositories m_memory;
    std::shared_ptr<RecordingNotes> m_notes = std::make_shared<RecordingNotes>(m_memory.notes);
};

} // namespace velto::test
