#include "app_text_style.h"

#include "font_library.h"

#include <QtGlobal>

#include <algorithm>

namespace velto {

QFont AppTextStyle::toFont(double textScale) const
{
    QFont font;
    // Asked for by the files' own family, Qt neither misses the program's name first nor asks the
    // system for fallback fonts before a glyph is missing.
    if (!family.isEmpty())
        font.setFamily(appFontLibrary().loadFamily(family));
    // Qt takes whole pixels; half a pixel of a scaled size is the most that gets lost.
    if (size)
        font.setPixelSize(qMax(1, qRound(*size * textScale)));
    if (weight)
        font.setWeight(*weight);
    return font;
}

qreal tabularTextWidth(const QFontMetricsF &metrics, const QString &text)
{
    qreal widestFigure = 0;
    for (char16_t figure = u'0'; figure <= u'9'; ++figure)
        widestFigure = std::max(widestFigure, metrics.horizontalAdvance(QChar(figure)));
    qreal width = metrics.horizontalAdvance(text);
    for (const QChar character : text) {
        if (character >= u'0' && character <= u'9')
            width += widestFigure - metrics.horizontalAdvance(character);
    }
    return width;
}

} // namespace velto
