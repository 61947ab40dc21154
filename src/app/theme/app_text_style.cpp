#include "app_text_style.h"

#include "font_library.h"
#include "models/app_font.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

namespace velto {

namespace {

// The weight of the file that Qt draws the wanted weight with, so that texts differing only in a
// weight the family lacks share one font engine and its glyphs. Qt takes the file nearest in
// weight, and thickens a file that is not bold itself when a bold is wanted; the bundled files of
// weight Bold and up are bold. A tie, which Qt breaks by the files' order, and a bold wanted of a
// lighter file stay as asked.
QFont::Weight drawnWeight(const QString &family, QFont::Weight wanted)
{
    for (const AppFont font : AppFont::values()) {
        const AppFontSpec &spec = font.spec();
        if (spec.family != family)
            continue;
        const QFont::Weight nearest = spec.weightFor(wanted);
        const bool tie = std::ranges::any_of(spec.weights, [&](QFont::Weight weight) {
            return weight != nearest && std::abs(weight - wanted) == std::abs(nearest - wanted);
        });
        const bool thickened = wanted >= QFont::Bold && nearest < QFont::Bold;
        return tie || thickened ? wanted : nearest;
    }
    return wanted;
}

} // namespace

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
        font.setWeight(drawnWeight(family, *weight));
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
