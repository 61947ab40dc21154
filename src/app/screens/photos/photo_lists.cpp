/*
 * Picks photos, events and theme colours out of lists the caller passes in; the free functions
 * keep no state and hand back copies. The photo filters share one helper that preserves list
 * order, and the lookups give none when an id is absent or matches nothing. The selection stores
 * ids, not photos, so it can outlast a reloaded list: keepAmong drops ids the new list lacks, and
 * among turns the rest back into photos.
 */
#include "photo_lists.h"

#include "models/korean_format.h"

#include <algorithm>

namespace velto {

namespace {

template <typename Keep>
[[nodiscard]] QList<DayPhoto> photosWhere(const QList<DayPhoto> &photos, Keep keep)
{
    QList<DayPhoto> kept;
    std::copy_if(photos.begin(), photos.end(), std::back_inserter(kept), keep);
    return kept;
}

} // namespace

QList<DayPhoto> photosOfEvent(const QList<DayPhoto> &photos, const QString &eventId)
{
    // An unset event id equals no string, so photos without an event drop out here.
    return photosWhere(photos, [&eventId](const DayPhoto &photo) { return photo.eventId == eventId; });
}

QList<DayPhoto> photosOfDay(const QList<DayPhoto> &photos, const QDate &day)
{
    return photosWhere(photos, [&day](const DayPhoto &photo) { return photo.day == day; });
}

QString photoTimeText(const DayPhoto &photo)
{
    // A known taken time is shown as it stands; only the fallback is converted to local time.
    const QDateTime shown = photo.takenAt.value_or(photo.createdAt.toLocalTime().dateTime());
    return koreanTime(shown.time(), u"a h:mm");
}

std::optional<Event> linkedEvent(const DayPhoto &photo, const QList<Event> &events)
{
    if (!photo.eventId)
        return std::nullopt;
    const auto found =
        std::find_if(events.begin(), events.end(), [&photo](const Event &event) { return event.id == *photo.eventId; });
    return found == events.end() ? std::nullopt : std::optional(*found);
}

std::optional<QColor> eventThemeColor(const Event &event, const QList<EventTheme> &themes, Brightness brightness)
{
    if (!event.themeId)
        return std::nullopt;
    const auto found = std::find_if(themes.begin(), themes.end(),
                                    [&event](const EventTheme &theme) { return theme.id == *event.themeId; });
    return found == themes.end() ? std::nullopt : std::optional(found->colorFor(brightness));
}

void PhotoSelection::toggle(const QString &id)
{
    // removeOne reports whether it found the id, so one call both tests and removes, and no id is
    // held twice.
    if (!m_ids.removeOne(id))
        m_ids.append(id);
}

void PhotoSelection::keepAmong(const QList<DayPhoto> &photos)
{
    m_ids.removeIf([&photos](const QString &id) {
        return std::none_of(photos.begin(), photos.end(), [&id](const DayPhoto &photo) { return photo.id == id; });
    });
}

QList<DayPhoto> PhotoSelection::among(const QList<DayPhoto> &photos) const
{
    return photosWhere(photos, [this](const DayPhoto &photo) { return m_ids.contains(photo.id); });
}

} // namespace velto
