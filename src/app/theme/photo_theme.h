#pragma once

#include "app_theme.h"

namespace velto {

// The theme for content drawn over a photo: white text with a soft shadow and the colour set's
// photo variant, so that it reads on any picture.
[[nodiscard]] AppTheme onPhotoTheme(const AppTheme &theme);

} // namespace velto
