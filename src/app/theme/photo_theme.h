#pragma once

#include "app_theme.h"

namespace velto {

// The theme for content drawn over a photo: white text with a soft shadow and the colour set's
// photo variant, so that it reads on any picture.
[[nodiscard]] AppTheme onPhotoTheme(const AppTheme &theme);

// What a label drawn over a photo stands on, where the photo may be as dark or as bright as its ink:
// black or white, whichever lies further from the ink.
[[nodiscard]] QColor photoLabelShade(const QColor &ink);

// The halo of that shade the label stands on: a firm edge right around its strokes, where it is read
// against it, in a soft shade that fades into the photo.
[[nodiscard]] QList<TextShadow> photoLabelHalo(const QColor &ink);

// What a chip over a photo lays under its own colour's tint, so that its shape shows on a bright
// picture as on a dark one.
[[nodiscard]] QColor photoChipShade();

} // namespace velto
