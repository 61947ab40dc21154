#pragma once

#include "theme/elevation.h"
#include "theme/theme_color.h"
#include "widgets/icons/icon.h"

#include <QEasingCurve>
#include <QFont>
#include <QString>

#include <chrono>
#include <optional>

namespace velto {

// How a segmented control looks where it stands. Its track (the panel fill, rounded 14 px), its
// segments' height (44 px) and corners (11 px) and everything it does are the same everywhere.
struct SegmentedLook {
    // How the segments take the track's width.
    enum class Width {
        shared,  // the track stretches and its segments share it equally
        content, // each as wide as what it shows, the chosen one gliding wider
    };
    // What an unchosen segment shows; the chosen one shows its icon and its label.
    enum class Shows {
        both,
        iconAlone,
        labelAlone,
        // The label, chosen or not: the choices' icons are never drawn.
        labelOnly,
        // A dot in the colour its owner gives each segment (`setDot`), then the label, chosen or
        // not, in place of the icon.
        dotAndLabel,
    };

    Width width = Width::shared;
    Shows shows = Shows::both;
    int trackPadding = 3;
    // The chosen card stands this far inside its segment. Its shadow falls on the track around a card
    // that fills its segment, and stays within the segment of one standing inside it.
    double cardInset = 0;
    std::optional<SoftShadow> cardShadow;
    ThemeColor ink = &VeltoColors::inkSoft;
    ThemeColor chosenInk = &VeltoColors::accent;
    QFont::Weight weight = QFont::Medium;
    QFont::Weight chosenWeight = QFont::ExtraBold;
    // The label's size; none for the label style's own.
    std::optional<double> labelSize;
    // The icon's size, or the dot's.
    double icon = 18;
    double iconGap = 6;
    // Room on either side of what a segment shows, unchosen and chosen.
    double padding = 12;
    double chosenPadding = 12;
    // How a segment glides between chosen and not.
    std::chrono::milliseconds glide{120};
    QEasingCurve::Type curve = QEasingCurve::OutQuad;
};

// One choice of a segmented control.
struct SegmentChoice {
    // The segment's objectName.
    QString key;
    Icon icon;
    QString label;
    // What assistive technology reads; empty: the label.
    QString accessibleName = {};
};

} // namespace velto
