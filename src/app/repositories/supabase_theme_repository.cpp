/*
 * Keeps themes in one remote table and also writes to the events table when a theme is deleted.
 * Watched rows are converted and sorted again on this side, a save is a single upsert, and a
 * deletion awaits two requests in turn.
 */
#include "supabase_theme_repository.h"

#include "data/remote/calendar_rows.h"
#include "data/remote/remote_table.h"

#include <QJsonValue>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

QList<EventTheme> sortedThemes(const QList<QJsonObject> &rows)
{
    QList<EventTheme> themes = recordsFromRows(rows, themeFromRow);
    // The watch orders by sort_order alone, so ties are settled here by name: (2, B), (1, C), (2,
    // A) becomes C, A, B.
    std::stable_sort(themes.begin(), themes.end(), [](const EventTheme &a, const EventTheme &b) {
        return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.name < b.name;
    });
    return themes;
}

} // namespace

SupabaseThemeRepository::SupabaseThemeRepository(std::unique_ptr<RemoteTable> themes,
                                                 std::unique_ptr<RemoteTable> events)
    : m_themes(std::move(themes)), m_events(std::move(events))
{
}

SupabaseThemeRepository::~SupabaseThemeRepository() = default;

ListStream<EventTheme> SupabaseThemeRepository::watchAll()
{
    return m_themes->watch(u"sort_order"_s).map(sortedThemes);
}

QCoro::Task<> SupabaseThemeRepository::save(EventTheme theme)
{
    return m_themes->upsert({themeToRow(theme)});
}

QCoro::Task<> SupabaseThemeRepository::delete_(QString id)
{
    // Sent even when no event has the theme: the update then matches nothing. (Each request
    // is built before its co_await: GCC 12 cannot keep initializer lists inside one.)
    QCoro::Task<> clearFromEvents = m_events->updateWhere(
        {{u"theme_id"_s, QJsonValue::Null}}, RowFilter{.eq = {{u"theme_id"_s, id}}, .isNull = {}, .notNull = {}});
    // A failure here leaves the coroutine before the deletion is even built, so the theme stays
    // and the whole call can be repeated.
    co_await std::move(clearFromEvents);
    QCoro::Task<> deleteTheme = m_themes->deleteWhere({{u"id"_s, id}});
    co_await std::move(deleteTheme);
}

} // namespace velto
