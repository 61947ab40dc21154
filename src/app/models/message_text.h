#pragma once

#include <QStringView>

namespace velto {

// Whether a text shows nothing: empty once white space, the characters drawn as nothing (zero-width
// spaces and joiners, direction marks, variation selectors, Hangul fillers, ...), the characters
// that look blank (braille blank, object replacement, ...) and combining marks are taken away. A
// mark on a visible base shows. The server refuses such texts by the same generated list
// (blank_code_points.h).
[[nodiscard]] bool isBlankText(QStringView text);

} // namespace velto
