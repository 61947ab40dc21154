#pragma once

#include "base/named_enum.h"

#include <QFont>
#include <QList>
#include <QString>

#include <optional>

namespace velto {

// What the program knows of a font: its names, the weights its files hold and how it is sized.
struct AppFontSpec {
    QString label;                // shown in the font settings
    QString tagline;              // shown under the label
    QString family;               // the family the program asks Qt for
    double scale;                 // multiplied into the system text scale
    QList<QFont::Weight> weights; // ascending
    bool tabularFigures;          // texts in this font ask for equal-width figures
    double headlineScale;         // for display, headline and large title sizes

    // The weight of the font nearest to the wanted one; a tie goes to the heavier weight.
    [[nodiscard]] QFont::Weight weightFor(int wanted) const;
    // The linear text scale the views under the root get: the system's own (or none) when the
    // font's scale is 1, otherwise the system's factor (1 when it gives none) times the scale.
    [[nodiscard]] std::optional<double> textScale(std::optional<double> systemScale) const;
};

// The font the user picks for the whole program. Stored by name.
class AppFont : public NamedEnum<AppFont>
{
public:
    enum Value : quint8 { gowunBatang, pretendard, sunflower, songMyung, gaegu };

    static constexpr EnumTable<Value, 5> table{{
        {gowunBatang, u"gowunBatang", u"고운바탕"},
        {pretendard, u"pretendard", u"Pretendard"},
        {sunflower, u"sunflower", u"썬플라워"},
        {songMyung, u"songMyung", u"송명"},
        {gaegu, u"gaegu", u"개구"},
    }};

    constexpr AppFont(Value value = gowunBatang) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    [[nodiscard]] const AppFontSpec &spec() const;

    // The first font whose family is `family`; gowunBatang for a family of none of them.
    [[nodiscard]] static AppFont fromFamily(const QString &family);

private:
    Value m_value;
};

} // namespace velto
