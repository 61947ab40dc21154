#pragma once

#include "models/capture_item.h"
#include "models/capture_status.h"
#include "models/event_theme.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velto {

// What Enter and the bottom bar's button do on the wide layout, if anything.
enum class CapturePrimaryAction { none, consent, save, analyse };

// What the capture views show: the capture state with the service, today's status and the themes.
struct CaptureVm {
    // Without it (nobody signed in, or no backend) the tab shows only its signed-in notice.
    bool hasService = false;
    // Today's status once fetched; while it is fetched again, the one before.
    std::optional<CaptureStatus> status;
    // No status is known and fetching it failed: the unavailable view, with its retry.
    bool statusFailed = false;
    CapturePhase phase = CapturePhase::home;
    // The held pictures as normalised JPEGs, in the order added.
    QList<QByteArray> images;
    QList<CaptureItem> items;
    // An operation runs: the views disable what would start another.
    bool busy = false;
    // The last failed adding or analysis, shown in the home phase.
    std::optional<QString> error;
    // The colour themes, empty while loading.
    QList<EventTheme> themes;
    // The theme new events get; none means no theme.
    std::optional<QString> themeId;
    // Pictures finished in the running analysis.
    int readCount = 0;
    bool clipboardHasImage = false;
    // Position in `items` of the highlighted candidate.
    std::optional<int> highlight;

    // The status, or where none is known yet but a view needs one (the review, the wide layout),
    // consented with no quota.
    [[nodiscard]] CaptureStatus shownStatus() const;
    // Pictures left today; 0 while the status is not known.
    [[nodiscard]] int remaining() const;
    // Pictures that may still be added: remaining less those held, at least 0.
    [[nodiscard]] int slotsLeft() const;
    // Exactly the items saving would save.
    [[nodiscard]] int selectedCount() const;
    // Items that want a look and are neither saved nor duplicates.
    [[nodiscard]] int needCheckCount() const;
    // Positions in `items` of the candidates read from picture `image`, for its markers.
    [[nodiscard]] QList<int> itemsOfImage(int image) const;

    // Whether a window `windowWidth` wide giving the tab `tabWidth` has room for the wide layout.
    [[nodiscard]] static bool fitsWide(int windowWidth, int tabWidth);
    // The wide layout where it fits, once there is a status to show or a review to keep; a status
    // still loading or failed outside the review leaves the narrow views to say so.
    [[nodiscard]] bool showsWide(int windowWidth, int tabWidth) const;

    // Consent first; in the review, saving what is ticked; otherwise reading the held pictures;
    // none while busy or with nothing to act on.
    [[nodiscard]] CapturePrimaryAction primaryAction() const;
    // Where the arrow keys take the highlight in the review: from none, Down goes to the first
    // candidate and Up to the last; otherwise one step, staying within the list. None outside the
    // review or without candidates.
    [[nodiscard]] std::optional<int> highlightMovedBy(int step) const;

    friend bool operator==(const CaptureVm &, const CaptureVm &) = default;
};

} // namespace velto
