#pragma once

#include "models/capture_item.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velto {

// What the capture tab holds of its own, beside the service's status and the themes.
struct CaptureState {
    CapturePhase phase = CapturePhase::home;
    // The held pictures as normalised JPEGs, in the order added.
    QList<QByteArray> images;
    QList<CaptureItem> items;
    // Adding, analysis, saving or consent runs: another of them does nothing meanwhile.
    bool busy = false;
    // The last failed adding or analysis, shown in the home phase.
    std::optional<QString> error;
    // Pictures finished in the running analysis.
    int readCount = 0;
    // Position in `items` of the highlighted candidate.
    std::optional<int> highlight;
    // Until the user chooses a theme, new events get the meeting theme.
    bool themeChosen = false;
    std::optional<QString> chosenThemeId;
    bool clipboardHasImage = false;
    // Grows with every reset, so that work begun before one drops what it would bring.
    quint64 run = 0;

    friend bool operator==(const CaptureState &, const CaptureState &) = default;
};

} // namespace velto
