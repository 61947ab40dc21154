/*
 * Holds the names, sizes and weights of the selectable fonts in one fixed table and answers
 * questions about them. An AppFont value is the index of its entry, both in spec() and in
 * fromFamily(), which searches the table by family.
 */
#include "app_font.h"

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// In enumeration order.
[[nodiscard]] const std::array<AppFontSpec, 5> &specs()
{
    // A new font must take the same place here as in AppFont::Value, or spec() would return
    // another font's entry. The table is built once, on first use, and references to it stay valid
    // from then on.
    static const std::array<AppFontSpec, 5> table{{
        {.label = AppFont(AppFont::gowunBatang).label(),
         .tagline = u"감성 · 일기장"_s,
         .family = u"GowunBatang"_s,
         .scale = 1.0,
         .weights = {QFont::Normal, QFont::Bold},
         .tabularFigures = true,
         .headlineScale = 1.0},
        {.label = AppFont(AppFont::pretendard).label(),
         .tagline = u"깔끔 · 또렷"_s,
         .family = u"Pretendard"_s,
         .scale = 0.95,
         .weights = {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold},
         .tabularFigures = true,
         .headlineScale = 1.0},
        {.label = AppFont(AppFont::sunflower).label(),
         .tagline = u"부드럽고 가벼운"_s,
         .family = u"Sunflower"_s,
         .scale = 1.0,
         .weights = {QFont::Light, QFont::Medium, QFont::Bold},
         .tabularFigures = false,
         .headlineScale = 1.0},
        {.label = AppFont(AppFont::songMyung).label(),
         .tagline = u"개성 · 레트로"_s,
         .family = u"SongMyung"_s,
         .scale = 1.0,
         .weights = {QFont::Normal},
         .tabularFigures = false,
         .headlineScale = 1.1},
        {.label = AppFont(AppFont::gaegu).label(),
         .tagline = u"귀여움 · 손글씨"_s,
         .family = u"Gaegu"_s,
         .scale = 1.28,
         .weights = {QFont::Normal, QFont::Bold},
         .tabularFigures = false,
         .headlineScale = 1.0},
    }};
    return table;
}

} // namespace

// `weights` must not be empty. Sunflower has 300, 500 and 700: for a wanted 400 the first two are
// equally far, and the tie goes to 500.
QFont::Weight AppFontSpec::weightFor(int wanted) const
{
    if (weights.size() == 1)
        return weights.front();
    QFont::Weight best = weights.front();
    for (const QFont::Weight weight : weights) {
        const int distance = std::abs(weight - wanted);
        const int bestDistance = std::abs(best - wanted);
        if (distance < bestDistance || (distance == bestDistance && weight > best))
            best = weight;
    }
    return best;
}

std::optional<double> AppFontSpec::textScale(std::optional<double> systemScale) const
{
    // An unscaled font passes a missing system scale on as missing.
    if (scale == 1.0)
        return systemScale;
    // Gaegu, at 1.28, gives 1.92 under a system scale of 1.5 and 1.28 under none.
    return systemScale.value_or(1.0) * scale;
}

const AppFontSpec &AppFont::spec() const
{
    return specs()[m_value];
}

AppFont AppFont::fromFamily(const QString &family)
{
    for (const Value font : values()) {
        if (specs()[font].family == family)
            return font;
    }
    return gowunBatang;
}

} // namespace velto
