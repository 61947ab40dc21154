#pragma once

#include "repositories/theme_repository.h"

#include <memory>

namespace velto {

class LocalDatabase;

// Colour themes in the local file's `event_themes` table.
class LocalThemeRepository : public ThemeRepository
{
public:
    explicit LocalThemeRepository(std::shared_ptr<LocalDatabase> database);

    [[nodiscard]] ListStream<EventTheme> watchAll() override;
    [[nodiscard]] QCoro::Task<> save(EventTheme theme) override;
    // One transaction: the theme's events lose it, then the theme goes.
    [[nodiscard]] QCoro::Task<> delete_(QString id) override;

private:
    std::shared_ptr<LocalDatabase> m_database;
};

} // namespace velto
