#pragma once

#include "models/velto_palette.h"

#include <QColor>

#include <initializer_list>
#include <utility>

namespace velto {

// The program's own 34 named colours, filled from the palette in force. Views pick them by role and
// never hold colour constants of the look themselves; velto(widget) gives the set for a widget.
// Numbered #1 to #34 in declaration order.
struct VeltoColors {
    QColor secondaryAccent;  // Sundays, selected tabs, focus rings, ticks, events without a colour
    QColor complementAccent; // the palette's second hue
    QColor highlight;        // gold free-day marks and badges
    QColor freeFill;         // pale fill of free days and free cards
    QColor freeInk;          // text and icons on freeFill
    QColor freeLine;         // border of the free-day button
    QColor codeCardTop;      // the friend-code card's gradient, top
    QColor codeCardBottom;   // and bottom
    QColor inkSoft;          // secondary text
    QColor inkMuted;         // hints, captions, placeholders, hour labels
    QColor accentSoft;       // soft accent fill of selected pills and bands
    QColor accent;           // active controls and links
    QColor chipFill;         // unselected pills, chips, small buttons
    QColor panelFill;        // panels, segmented pickers, search fields, tags
    QColor nightTint;        // time-of-day gradient: midnight
    QColor noonTint;         // noon
    QColor eveningTint;      // evening
    QColor busyDot;          // busy dots of the time gauge
    QColor outlineStrong;    // count of a selected pill without a colour
    QColor outline;          // borders of fields, cards, check boxes, avatars
    QColor paper;            // inset cards and input fields
    QColor ringTrack;        // track of the progress ring
    QColor memo;             // the day-memo mark
    QColor deepBrown;        // ink of the memo glyph
    QColor birthday;         // the birthday mark
    QColor deepMaroon;       // ink of the cake glyph
    QColor memoPaper;        // translucent paper behind a memo row of the desktop widget
    QColor overlayFaint;     // faint overlay fill
    QColor overlayLine;      // overlay border
    QColor overlayStrong;    // overlay divider
    QColor positive;         // running, done, success
    QColor positiveInk;      // text on or beside positive
    QColor markGold;         // logo mark and progress ring gradient, first colour
    QColor markBlue;         // and last colour; chat reaction glyphs

    using Change = std::pair<QColor VeltoColors::*, QColor>;

    [[nodiscard]] static VeltoColors fromPalette(const VeltoPalette &palette);
    // Each channel of each field moved from this set (t = 0) towards `other` (t = 1), clamped, so
    // that a theme change can be animated.
    [[nodiscard]] VeltoColors lerp(const VeltoColors &other, double t) const;
    // A copy with the given fields replaced.
    [[nodiscard]] VeltoColors copyWith(std::initializer_list<Change> changes) const;
};

} // namespace velto
