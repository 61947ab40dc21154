/*
 * Stateless helpers over a list of themes and 32-bit ARGB colours. The name check compares
 * normalized names, while the colour checks compare the whole value, alpha included.
 */
#include "theme_rules.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

bool isFixedThemeColor(quint32 color)
{
    return std::find(fixedThemeColors.begin(), fixedThemeColors.end(), color) != fixedThemeColors.end();
}

quint32 initialThemeColor(const QList<EventTheme> &themes)
{
    for (const quint32 color : fixedThemeColors) {
        const bool taken = std::any_of(themes.begin(), themes.end(),
                                       [color](const EventTheme &theme) { return theme.colorValue == color; });
        if (!taken)
            return color;
    }
    // With every fixed colour in use, colours start to repeat.
    return fixedThemeColors.front();
}

quint32 opaqueColor(quint32 color)
{
    return color | 0xFF000000u;
}

QString normalizedName(const QString &name)
{
    return name.trimmed().toLower();
}

bool isDuplicateName(const QString &name, const QList<EventTheme> &themes, const std::optional<QString> &editedId)
{
    const QString wanted = normalizedName(name);
    // A blank name matches nothing here, even another blank one.
    if (wanted.isEmpty())
        return false;
    return std::any_of(themes.begin(), themes.end(), [&](const EventTheme &theme) {
        // With no edited id, the comparison with the empty optional is true for every theme, so
        // none is skipped.
        return theme.id != editedId && normalizedName(theme.name) == wanted;
    });
}

int nextSortOrder(const QList<EventTheme> &themes)
{
    if (themes.isEmpty())
        return 0;
    // Orders 0, 5 and 2 give 6: gaps are not filled.
    return std::max_element(themes.begin(), themes.end(),
                            [](const EventTheme &a, const EventTheme &b) { return a.sortOrder < b.sortOrder; })
               ->sortOrder +
           1;
}

QString swatchKey(quint32 color)
{
    return u"theme-color-%1"_s.arg(color, 8, 16, QLatin1Char('0'));
}

QString colorHex(quint32 color)
{
    // Padding keeps leading zeros, so 0xFF00000A becomes "#00000A".
    return u"#%1"_s.arg(color & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace velto
