/*
 * Prepares the review of found candidates: it compares each with the existing events and decides
 * which start out ticked. The comparison goes from cheap to costly, first day and time, then
 * titles reduced to a key without white space or case. A separate lookup picks the default theme
 * for new events.
 */
#include "capture_item.h"

#include "local_time.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// Korean text puts the ideographic space (U+3000) between words too, so every Unicode space goes.
[[nodiscard]] QString titleKey(const QString &title)
{
    static const QRegularExpression whiteSpace(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
    return QString(title).remove(whiteSpace).toLower();
}

[[nodiscard]] bool keysMatch(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    // A key of one character matches only an equal one; otherwise "a" would match every title
    // holding that letter.
    return a.size() >= 2 && b.size() >= 2 && (a.contains(b) || b.contains(a));
}

[[nodiscard]] bool sameKindAndTime(const CaptureCandidate &candidate, const Event &event)
{
    if (!candidate.allDay && candidate.startMinutes)
        return !event.allDay && minuteOfDay(event.startAt) == *candidate.startMinutes;
    // A candidate without a start time is compared as all-day, even if its flag is not set.
    return event.allDay;
}

} // namespace

bool isDuplicateOfExisting(const CaptureCandidate &candidate, const QList<Event> &events)
{
    if (!candidate.date)
        return false;
    const QString key = titleKey(candidate.title);
    // An empty key would equal another empty key in keysMatch, so neither side may have one.
    if (key.isEmpty())
        return false;
    return std::ranges::any_of(events, [&](const Event &event) {
        if (event.startAt.date() != *candidate.date || !sameKindAndTime(candidate, event))
            return false;
        const QString eventKey = titleKey(event.title);
        return !eventKey.isEmpty() && keysMatch(key, eventKey);
    });
}

QList<CaptureItem> captureItemsFor(const QList<CaptureCandidate> &found, const QList<Event> &events)
{
    QList<CaptureItem> items;
    items.reserve(found.size());
    for (const CaptureCandidate &candidate : found) {
        const bool duplicate = isDuplicateOfExisting(candidate, events);
        items.append({.candidate = candidate,
                      .selected = candidate.date && !candidate.needsCheck && !duplicate,
                      .duplicate = duplicate});
    }
    return items;
}

std::optional<QString> meetingThemeId(const QList<EventTheme> &themes)
{
    // The whole list is searched by id before any name is looked at, so the theme with this id
    // wins even when one with the matching name stands earlier.
    const auto byId = std::ranges::find_if(themes, [](const EventTheme &theme) { return theme.id == u"theme-meet"; });
    if (byId != themes.end())
        return byId->id;
    const auto byName = std::ranges::find_if(themes, [](const EventTheme &theme) { return theme.name == u"약속"; });
    if (byName != themes.end())
        return byName->id;
    return std::nullopt;
}

} // namespace velto
