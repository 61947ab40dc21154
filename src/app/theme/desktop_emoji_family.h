#pragma once

#include <QString>

namespace velto {

// The family of the desktop's colour emoji font, as font configuration picks it for emoji; empty
// when the desktop has none. Matching one pattern reads font configuration's cache alone, never a
// font file.
[[nodiscard]] QString desktopColourEmojiFamily();

} // namespace velto
