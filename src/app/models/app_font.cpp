#include "app_font.h"

#include "base/named_enum.h"

#include <cstdlib>

namespace velto {

namespace {

constexpr std::array<EnumEntry<AppFont::Value>, 5> kFonts{{
    {AppFont::gowunBatang, u"gowunBatang", u"고운바탕"},
    {AppFont::pretendard, u"pretendard", u"Pretendard"},
    {AppFont::sunflower, u"sunflower", u"썬플라워"},
    {AppFont::songMyung, u"songMyung", u"송명"},
    {AppFont::gaegu, u"gaegu", u"개구"},
}};

[[nodiscard]] QString labelOf(AppFont::Value font)
{
    return QString::fromUtf16(enumEntry(kFonts, font).label);
}

// In enumeration order.
[[nodiscard]] const std::array<AppFontSpec, 5> &specs()
{
    static const std::array<AppFontSpec, 5> table{{
        {.label = labelOf(AppFont::gowunBatang),
         .tagline = QStringLiteral("감성 · 일기장"),
         .family = QStringLiteral("GowunBatang"),
         .scale = 1.0,
         .weights = {QFont::Normal, QFont::Bold},
         .tabularFigures = true,
         .headlineScale = 1.0},
        {.label = labelOf(AppFont::pretendard),
         .tagline = QStringLiteral("깔끔 · 또렷"),
         .family = QStringLiteral("Pretendard"),
         .scale = 0.95,
         .weights = {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold},
         .tabularFigures = true,
         .headlineScale = 1.0},
        {.label = labelOf(AppFont::sunflower),
         .tagline = QStringLiteral("부드럽고 가벼운"),
         .family = QStringLiteral("Sunflower"),
         .scale = 1.0,
         .weights = {QFont::Light, QFont::Medium, QFont::Bold},
         .tabularFigures = false,
         .headlineScale = 1.0},
        {.label = labelOf(AppFont::songMyung),
         .tagline = QStringLiteral("개성 · 레트로"),
         .family = QStringLiteral("SongMyung"),
         .scale = 1.0,
         .weights = {QFont::Normal},
         .tabularFigures = false,
         .headlineScale = 1.1},
        {.label = labelOf(AppFont::gaegu),
         .tagline = QStringLiteral("귀여움 · 손글씨"),
         .family = QStringLiteral("Gaegu"),
         .scale = 1.28,
         .weights = {QFont::Normal, QFont::Bold},
         .tabularFigures = false,
         .headlineScale = 1.0},
    }};
    return table;
}

} // namespace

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
    if (scale == 1.0)
        return systemScale;
    return systemScale.value_or(1.0) * scale;
}

QString AppFont::name() const
{
    return QString::fromUtf16(enumEntry(kFonts, m_value).name);
}

const AppFontSpec &AppFont::spec() const
{
    return specs()[m_value];
}

AppFont AppFont::fromName(const QString &name)
{
    return enumFromName(kFonts, name, AppFont::gowunBatang);
}

AppFont AppFont::fromFamily(const QString &family)
{
    for (const Value font : values) {
        if (specs()[font].family == family)
            return font;
    }
    return gowunBatang;
}

} // namespace velto
