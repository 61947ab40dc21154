#pragma once

#include "capture_candidate.h"
#include "event.h"
#include "event_theme.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto {

// Where the capture tab stands: adding pictures (and showing errors), reading them, or listing
// what was found.
enum class CapturePhase { home, analyzing, review };

// One row of the review.
struct CaptureItem {
    CaptureCandidate candidate;
    bool selected = false;  // ticked for saving
    bool saved = false;     // an event was saved from it
    bool duplicate = false; // an event of mine looks the same; fixed when the item is made

    // Saving takes it: ticked, not saved yet, and dated.
    [[nodiscard]] bool savable() const { return selected && !saved && candidate.date.has_value(); }
    // A tap on its card, or the select-all button, may tick it.
    [[nodiscard]] bool selectable() const { return !saved && candidate.date.has_value(); }

    friend bool operator==(const CaptureItem &, const CaptureItem &) = default;
};

// Whether one of `events` looks like the candidate: on the same day, both timed at the same
// minute or both all-day, and titles that are equal, or where one holds the other, once white
// space is taken out and case folded. An undated candidate is never a duplicate.
[[nodiscard]] bool isDuplicateOfExisting(const CaptureCandidate &candidate, const QList<Event> &events);

// The review's rows: duplicates marked, and ticked when dated, clear of doubt and no duplicate.
[[nodiscard]] QList<CaptureItem> captureItemsFor(const QList<CaptureCandidate> &found, const QList<Event> &events);

// The theme new events get when the user chose none: the meeting theme ("theme-meet"), else the
// first theme named "약속", else none.
[[nodiscard]] std::optional<QString> meetingThemeId(const QList<EventTheme> &themes);

} // namespace velto
