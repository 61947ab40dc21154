#pragma once

#include "models/event_theme.h"

#include <QRgb>
#include <QStringView>

namespace velto {

// One of the six constant colour tables: a colour theme has a light and a dark one. background,
// surface, ink and onAccent go only into the app theme's colour scheme; every other entry fills the
// VeltoColors field of its name, and accent and secondaryAccent are the scheme's primary and
// secondary as well.
struct VeltoPalette {
    QStringView name; // the label of its colour theme, shared by its light and dark table
    Brightness brightness;
    QRgb background;
    QRgb surface;
    QRgb ink;
    QRgb secondaryAccent;
    QRgb accent;
    QRgb onAccent;
    QRgb complementAccent;
    QRgb highlight;
    QRgb freeFill;
    QRgb freeInk;
    QRgb freeLine;
    QRgb codeCardTop;
    QRgb codeCardBottom;
    QRgb inkSoft;
    QRgb inkMuted;
    QRgb accentSoft;
    QRgb chipFill;
    QRgb panelFill;
    QRgb nightTint;
    QRgb noonTint;
    QRgb eveningTint;
    QRgb busyDot;
    QRgb outlineStrong;
    QRgb outline;
    QRgb paper;
    QRgb ringTrack;
    QRgb memo;
    QRgb deepBrown;
    QRgb birthday;
    QRgb deepMaroon;
    QRgb memoPaper;
    QRgb overlayFaint;
    QRgb overlayLine;
    QRgb overlayStrong;
    QRgb positive;
    QRgb positiveInk;
    QRgb markGold;
    QRgb markBlue;
};

} // namespace velto
