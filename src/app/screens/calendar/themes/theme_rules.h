#pragma once

#include "models/event_theme.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// What the theme dialog decides about names, colours and order, apart from the dialog.
namespace velto {

inline constexpr std::array<quint32, 12> fixedThemeColors{
    0xFFC8623A, 0xFFE08A3C, 0xFFB8892B, 0xFF6B8E23, 0xFF4E8A5F, 0xFF2F7F86,
    0xFF3F7CAC, 0xFF5B5FC7, 0xFF8A5BA8, 0xFFC24B7D, 0xFFB5483F, 0xFF7A6A5D,
};

inline constexpr int themeNameLimit = 12;

[[nodiscard]] bool isFixedThemeColor(quint32 color);
// A new theme's colour: the first fixed colour no theme has, else the first of them.
[[nodiscard]] quint32 initialThemeColor(const QList<EventTheme> &themes);
// A picked colour as a theme keeps it: opaque.
[[nodiscard]] quint32 opaqueColor(quint32 color);
// The name as names are compared: trimmed and lower-cased.
[[nodiscard]] QString normalizedName(const QString &name);
// Whether the name is that of a theme other than the one edited (none when creating).
[[nodiscard]] bool isDuplicateName(const QString &name, const QList<EventTheme> &themes,
                                   const std::optional<QString> &editedId);
// After the largest sort order, 0 for the first theme.
[[nodiscard]] int nextSortOrder(const QList<EventTheme> &themes);
// "theme-color-ffc8623a"
[[nodiscard]] QString swatchKey(quint32 color);
// "#C8623A": the stored colour without its alpha.
[[nodiscard]] QString colorHex(quint32 color);

} // namespace velto
