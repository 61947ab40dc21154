#pragma once

#include "providers/data/data_providers.h"
#include "recording_notes.h"
#include "state/state.h"
#include "support/fixed_now.h"
#include "support/gui/pointer.h"
#include "support/gui/reduced_motion.h"
#include "support/in_memory_repositories.h"
#include "support/settle.h"
#include "support/virtual_scheduler.h"
#include "theme/theme_scope.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/page.h"
#include "widgets/frame/state_scope.h"

#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace velto::test {

// A window as the program's root view makes it, over in-memory repositories on virtual time: a
// navigator for sheets and dialogs, the message bar and the state graph, with the calendar's clock
// at a moment the test chooses (a Wednesday afternoon unless it moves it).
class CalendarSheetTest : public ::testing::Test
{
protected:
    CalendarSheetTest()
    {
        setTheme(&m_window, AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
        auto *column = new QVBoxLayout(&m_window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(m_navigator);
        new MessageBar(*m_scheduler, &m_window);
        setStateScope(&m_window, *m_container);
        m_window.resize(1280, 720);
        m_window.show();
        settle();
    }

    void settle() { test::settle(*m_scheduler); }

    void advance(std::chrono::milliseconds span)
    {
        settle();
        m_scheduler->advance(span);
        settle();
    }

    void tap(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        m_pointer.tap(widget);
        settle();
    }

    // The one shown widget of that type that assistive technology announces as `name`.
    template <typename W = QWidget>
    [[nodiscard]] W *named(const QString &name) const
    {
        return findByName<W>(&m_window, name);
    }

    [[nodiscard]] QString messageShown() const { return MessageBar::of(m_page)->currentText(); }

    ReducedMotion m_reducedMotion;
    Pointer m_pointer;
    FixedNow m_now{QDateTime(QDate(2025, 3, 12), QTime(14, 20))};
    std::shared_ptr<VirtualScheduler> m_scheduler = std::make_shared<VirtualScheduler>();
    InMemoryRepositories m_memory;
    std::shared_ptr<RecordingNotes> m_notes = std::make_shared<RecordingNotes>(m_memory.notes);
    std::unique_ptr<state::Container> m_container = std::make_unique<state::Container>(
        std::vector<state::Override>{
            state::overrideValue(eventRepositoryProvider,
                                 std::shared_ptr<EventRepository>(m_memory.store, &m_memory.events)),
            state::overrideValue(themeRepositoryProvider,
                                 std::shared_ptr<ThemeRepository>(m_memory.store, &m_memory.themes)),
            state::overrideValue(noteRepositoryProvider, std::shared_ptr<NoteRepository>(m_notes)),
            state::overrideValue(photoRepositoryProvider,
                                 std::shared_ptr<PhotoRepository>(m_memory.store, &m_memory.photos))},
        m_scheduler);
    QWidget m_window;
    Page *m_page = new Page;
    Navigator *m_navigator = new Navigator(m_page);
};

} // namespace velto::test
