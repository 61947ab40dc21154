#pragma once

#include "app_theme.h"

namespace velto {

// The theme for content drawn over a photo: white text with a soft shadow and the colour set's
// photo variant, so that it reads on any picture.
[[nodiscard]] AppTheme onPhotoTheme(const AppTheme &theme);

// What a label in a colour of its own (a weekend name, a Sunday's number) stands on over a photo,
// where the photo may be as dark or as bright as the colour: a halo of black or white, whichever
// lies further from the ink, grown around its strokes and softened at the edge.
[[nodiscard]] QList<TextShadow> photoLabelHalo(const QColor &ink);

} // namespace velto
