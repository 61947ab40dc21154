#pragma once

#include <QString>
#include <QStringList>

namespace velto::test {

// Emoji that Qt's fallback, which picks a font for each character alone, takes apart: a keycap, a
// pair joined into one picture whose first part asks for the emoji look, a thumb with a skin tone.
namespace emojiTexts {

inline const QString keycap = QStringLiteral("1\uFE0F\u20E3");
inline const QString heartOnFire = QStringLiteral("\u2764\uFE0F\u200D\U0001F525");
inline const QString toned = QStringLiteral("\U0001F44D\U0001F3FD");
inline const QStringList sequences{keycap, heartOnFire, toned};

} // namespace emojiTexts

} // namespace velto::test
