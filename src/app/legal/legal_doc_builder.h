#pragma once

#include "legal_doc.h"

namespace velto {

// The document as it is shown: the support address of this build wherever a text writes
// "{support}", and the last section closed by a blank line and the line "시행일: " with the day
// the texts take effect.
[[nodiscard]] LegalDoc buildLegalDoc(QString intro, QList<LegalSection> sections);

} // namespace velto
