#pragma once

#include "models/day_photo.h"
#include "models/event.h"
#include "models/event_theme.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the photo views take from the photo, event and theme lists.
namespace velto {

// The photos linked to the event, in the list's order (oldest first).
[[nodiscard]] QList<DayPhoto> photosOfEvent(const QList<DayPhoto> &photos, const QString &eventId);
// The photos filed under the day, in the list's order.
[[nodiscard]] QList<DayPhoto> photosOfDay(const QList<DayPhoto> &photos, const QDate &day);

// "오후 3:05": when the photo was taken, or added when that is unknown.
[[nodiscard]] QString photoTimeText(const DayPhoto &photo);

// The first event of the list with the photo's event id; none for a photo without one or an
// event that is gone.
[[nodiscard]] std::optional<Event> linkedEvent(const DayPhoto &photo, const QList<Event> &events);

// The colour of the event's theme as the brightness shows it; none when the event has no theme
// or its theme is gone, where the views take their own colour.
[[nodiscard]] std::optional<QColor> eventThemeColor(const Event &event, const QList<EventTheme> &themes,
                                                    Brightness brightness);

// The ids of the photos a view has selected.
class PhotoSelection
{
public:
    // Adds the id, or takes it away when it was there.
    void toggle(const QString &id);
    void clear() { m_ids.clear(); }
    // Keeps only the ids of these photos.
    void keepAmong(const QList<DayPhoto> &photos);

    [[nodiscard]] bool contains(const QString &id) const { return m_ids.contains(id); }
    [[nodiscard]] bool isEmpty() const { return m_ids.isEmpty(); }
    [[nodiscard]] qsizetype size() const { return m_ids.size(); }
    // The photos among `photos` that are selected, in their order.
    [[nodiscard]] QList<DayPhoto> among(const QList<DayPhoto> &photos) const;

private:
    QStringList m_ids;
};

} // namespace velto
