#pragma once

#include "repositories/theme_repository.h"

#include <memory>

namespace velto {

class RemoteTable;

// The signed-in user's colour themes in the backend table `event_themes`; the events table
// is needed to take a deleted theme off its events.
class SupabaseThemeRepository : public ThemeRepository
{
public:
    SupabaseThemeRepository(std::unique_ptr<RemoteTable> themes, std::unique_ptr<RemoteTable> events);
    ~SupabaseThemeRepository() override;

    [[nodiscard]] ListStream<EventTheme> watchAll() override;
    [[nodiscard]] QCoro::Task<> save(EventTheme theme) override;
    // Two requests, not atomic: when the second fails, the events have lost the theme and the
    // theme is still there.
    [[nodiscard]] QCoro::Task<> delete_(QString id) override;

private:
    std::unique_ptr<RemoteTable> m_themes;
    std::unique_ptr<RemoteTable> m_events;
};

} // namespace velto
