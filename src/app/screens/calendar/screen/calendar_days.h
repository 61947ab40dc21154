#pragma once

#include "models/day_photo.h"
#include "models/event.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// What the calendar screen derives from the stored lists for one day.
namespace velto {

// The entries on `day` in display order.
[[nodiscard]] QList<Event> eventsOn(const QList<Event> &events, const QDate &day);

// An all-day entry on `day` with only a title and a theme, as the day panel's add row makes it.
[[nodiscard]] Event quickAddEntry(const QDate &day, const std::optional<QString> &themeId, const QString &title);

// The entry other than `id` that is running, the first in list order; none when there is none.
[[nodiscard]] std::optional<Event> otherRunning(const QList<Event> &events, const QString &id);

// "수영 시작했어요", naming the entry that starting this one ended.
[[nodiscard]] QString startMessage(const QString &title, const std::optional<QString> &endedTitle);
// "수영 끝냈어요 · 42분".
[[nodiscard]] QString stopMessage(const QString &title, qint64 minutes);

// Each entry's photos in list order; photos without an entry are left out.
[[nodiscard]] QHash<QString, QList<DayPhoto>> photosByEvent(const QList<DayPhoto> &photos);

} // namespace velto
