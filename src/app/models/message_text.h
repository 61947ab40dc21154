#pragma once

#include <QStringView>

namespace velto {

// Whether a message text shows nothing: empty once white space (Unicode White_Space) and the
// characters drawn as nothing (Unicode Default_Ignorable_Code_Point: zero-width spaces and joiners,
// direction marks, variation selectors, Hangul fillers, ...) are taken away. The backend refuses
// such texts by the same list.
[[nodiscard]] bool isBlankText(QStringView text);

} // namespace velto
