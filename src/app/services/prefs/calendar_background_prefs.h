#pragma once

#include "models/calendar_background.h"

#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// Where the calendar's background picture and its settings are kept between runs, once for the
// installation.
class CalendarBackgroundPrefs
{
public:
    virtual ~CalendarBackgroundPrefs() = default;

    // Never fails: a broken store or a value of the wrong kind gives the default background.
    [[nodiscard]] virtual QCoro::Task<CalendarBackground> load() = 0;
    // The change from `before` to `after`: writes the keys whose values differ, as one write, and
    // leaves the others as the store has them, since another instance of the program may have
    // changed those. Whether the store holds them.
    [[nodiscard]] virtual QCoro::Task<bool> save(CalendarBackground before, CalendarBackground after) = 0;
};

// The background in the preference store under "cal_bg_*". Values are taken as they were stored;
// a value of the wrong kind under any key spoils the whole background.
class SharedCalendarBackgroundPrefs final : public CalendarBackgroundPrefs
{
public:
    static inline const QString prefix = QStringLiteral("cal_bg");

    [[nodiscard]] QCoro::Task<CalendarBackground> load() override;
    [[nodiscard]] QCoro::Task<bool> save(CalendarBackground before, CalendarBackground after) override;
};

} // namespace velto
