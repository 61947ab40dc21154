/*
 * Reads the colour through whichever member pointer the constructor set; at opacity 1.0 it keeps
 * its own alpha.
 */
#include "theme_color.h"

namespace velto {

QColor ThemeColor::resolve(const AppTheme &theme) const
{
    QColor color;
    if (m_scheme != nullptr)
        color = theme.colorScheme.*m_scheme;
    else if (m_velto != nullptr)
        color = theme.velto.*m_velto;
    else
        color = theme.appBar.*m_appBar;
    return m_opacity < 1.0 ? withOpacity(color, m_opacity) : color;
}

} // namespace velto
