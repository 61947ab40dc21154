/*
 * Keeps the calendar's background under the "cal_bg" prefix, leaving the key layout to the shared
 * background functions.
 */
#include "calendar_background_prefs.h"

#include "background_keys.h"
#include "whole_record.h"

namespace velto {

QCoro::Task<CalendarBackground> SharedCalendarBackgroundPrefs::load()
{
    return wholeRecord(readBackground(PreferenceStore(), prefix), CalendarBackground{});
}

QCoro::Task<bool> SharedCalendarBackgroundPrefs::save(CalendarBackground before, CalendarBackground after)
{
    // If just the dimming differs, "cal_bg_dim" is the one key written.
    co_return co_await PreferenceStore().setAll(
        changedFields(backgroundChanges(prefix, before), backgroundChanges(prefix, after)));
}

} // namespace velto
