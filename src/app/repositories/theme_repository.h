#pragma once

#include "base/value_stream.h"
#include "models/event_theme.h"

#include <QCoro/QCoroTask>

namespace velto {

class ThemeRepository
{
public:
    virtual ~ThemeRepository() = default;

    // Ordered by sortOrder, then by name.
    [[nodiscard]] virtual ListStream<EventTheme> watchAll() = 0;
    [[nodiscard]] virtual QCoro::Task<> save(EventTheme theme) = 0;
    // Events of the theme lose it first; then the theme is removed.
    [[nodiscard]] virtual QCoro::Task<> delete_(QString id) = 0;
};

} // namespace velto
