#include "velto_theme_choice.h"

namespace velto {

namespace {

// A palette carries the label of its colour theme as its name.
constexpr QStringView labelOf(VeltoThemeChoice::Value choice)
{
    return enumEntry(VeltoThemeChoice::table, choice).label;
}

constexpr VeltoPalette kMorningLight{
    .name = labelOf(VeltoThemeChoice::morning),
    .brightness = Brightness::light,
    .background = 0xFFFBF6EE,
    .surface = 0xFFFFFFFF,
    .ink = 0xFF2B241D,
    .secondaryAccent = 0xFFC8623A,
    .accent = 0xFFB5532D,
    .onAccent = 0xFFFFFFFF,
    .complementAccent = 0xFF4F7A9C,
    .highlight = 0xFFE8C25C,
    .freeFill = 0xFFF7EBC8,
    .freeInk = 0xFF6B4E0C,
    .freeLine = 0xFFE2C46E,
    .codeCardTop = 0xFFFBEFE2,
    .codeCardBottom = 0xFFF6E3CF,
    .inkSoft = 0xFF6E6258,
    .inkMuted = 0xFF9A8D80,
    .accentSoft = 0xFFF7E6DA,
    .chipFill = 0xFFF3ECE2,
    .panelFill = 0xFFF1E9DE,
    .nightTint = 0xFFE8E2F0,
    .noonTint = 0xFFFBF3D4,
    .eveningTint = 0xFFF7DCCB,
    .busyDot = 0xFFB09A78,
    .outlineStrong = 0xFFCDBFAF,
    .outline = 0xFFD3C4B2,
    .paper = 0xFFFFFCF8,
    .ringTrack = 0xFFEAE1D5,
    .memo = 0xFFDCC6A6,
    .deepBrown = 0xFF4A3626,
    .birthday = 0xFFEFB9B0,
    .deepMaroon = 0xFF5A2A2A,
    .memoPaper = 0xCCF1E3CF,
    .overlayFaint = 0x14000000,
    .overlayLine = 0x1F000000,
    .overlayStrong = 0x33000000,
    .positive = 0xFF3E8E5A,
    .positiveInk = 0xFF25603A,
    .markGold = 0xFFE8C25C,
    .markBlue = 0xFF4F7A9C,
};

constexpr VeltoPalette kMorningDark{
    .name = labelOf(VeltoThemeChoice::morning),
    .brightness = Brightness::dark,
    .background = 0xFF1C1713,
    .surface = 0xFF27201A,
    .ink = 0xFFF5EDE3,
    .secondaryAccent = 0xFFF0956B,
    .accent = 0xFFF0956B,
    .onAccent = 0xFF2B241D,
    .complementAccent = 0xFF8DB7D6,
    .highlight = 0xFFE8C25C,
    .freeFill = 0xFF3A3016,
    .freeInk = 0xFFF7EBC8,
    .freeLine = 0xFFB8963C,
    .codeCardTop = 0xFF33261C,
    .codeCardBottom = 0xFF2C2118,
    .inkSoft = 0xFFC9BBAA,
    .inkMuted = 0xFF8F8173,
    .accentSoft = 0xFF3D2A20,
    .chipFill = 0xFF332B24,
    .panelFill = 0xFF2F2822,
    .nightTint = 0xFF2E2A3A,
    .noonTint = 0xFF3A3420,
    .eveningTint = 0xFF3F2C24,
    .busyDot = 0xFFA89878,
    .outlineStrong = 0xFF6E6258,
    .outline = 0xFF4A3F36,
    .paper = 0xFF241E18,
    .ringTrack = 0xFF3A322B,
    .memo = 0xFFE9D8C2,
    .deepBrown = 0xFF4A3626,
    .birthday = 0xFFF4CFC8,
    .deepMaroon = 0xFF5A2A2A,
    .memoPaper = 0xB3503C28,
    .overlayFaint = 0x29FFFFFF,
    .overlayLine = 0x2EFFFFFF,
    .overlayStrong = 0x47FFFFFF,
    .positive = 0xFF6CC48A,
    .positiveInk = 0xFF9BDDB2,
    .markGold = 0xFFE8C25C,
    .markBlue = 0xFF8DB7D6,
};

constexpr VeltoPalette kDuskLight{
    .name = labelOf(VeltoThemeChoice::dusk),
    .brightness = Brightness::light,
    .background = 0xFFFCF3F1,
    .surface = 0xFFFFFFFF,
    .ink = 0xFF2E1F28,
    .secondaryAccent = 0xFFB4475A,
    .accent = 0xFFA03C4F,
    .onAccent = 0xFFFFFFFF,
    .complementAccent = 0xFF7656A8,
    .highlight = 0xFFE8C25C,
    .freeFill = 0xFFF7EBC8,
    .freeInk = 0xFF6B4E0C,
    .freeLine = 0xFFE2C46E,
    .codeCardTop = 0xFFFBEAE6,
    .codeCardBottom = 0xFFF6DDDA,
    .inkSoft = 0xFF75606A,
    .inkMuted = 0xFF96858D,
    .accentSoft = 0xFFF8E3E3,
    .chipFill = 0xFFF4E6E6,
    .panelFill = 0xFFF1E2E2,
    .nightTint = 0xFFE9E0F0,
    .noonTint = 0xFFFBF1D8,
    .eveningTint = 0xFFF7D9D6,
    .busyDot = 0xFFB09A78,
    .outlineStrong = 0xFFD0BFC5,
    .outline = 0xFFD9C5C8,
    .paper = 0xFFFFFAF9,
    .ringTrack = 0xFFF2E3E0,
    .memo = 0xFFDCC6A6,
    .deepBrown = 0xFF4A3626,
    .birthday = 0xFFEFB9B0,
    .deepMaroon = 0xFF5A2A2A,
    .memoPaper = 0xCCF1E3CF,
    .overlayFaint = 0x14000000,
    .overlayLine = 0x1F000000,
    .overlayStrong = 0x33000000,
    .positive = 0xFF3E8E5A,
    .positiveInk = 0xFF25603A,
    .markGold = 0xFFE8C25C,
    .markBlue = 0xFF4F7A9C,
};

constexpr VeltoPalette kDuskDark{
    .name = labelOf(VeltoThemeChoice::dusk),
    .brightness = Brightness::dark,
    .background = 0xFF1E1519,
    .surface = 0xFF2A1E24,
    .ink = 0xFFF6E9EC,
    .secondaryAccent = 0xFFF08A9B,
    .accent = 0xFFF08A9B,
    .onAccent = 0xFF2E1F28,
    .complementAccent = 0xFFB79AE6,
    .highlight = 0xFFE8C25C,
    .freeFill = 0xFF3A3016,
    .freeInk = 0xFFF7EBC8,
    .freeLine = 0xFFB8963C,
    .codeCardTop = 0xFF38242B,
    .codeCardBottom = 0xFF2F1F25,
    .inkSoft = 0xFFCDB6BE,
    .inkMuted = 0xFF8F7A83,
    .accentSoft = 0xFF41262E,
    .chipFill = 0xFF352830,
    .panelFill = 0xFF30242B,
    .nightTint = 0xFF2F2840,
    .noonTint = 0xFF3A3420,
    .eveningTint = 0xFF42272A,
    .busyDot = 0xFFA89878,
    .outlineStrong = 0xFF75606A,
    .outline = 0xFF52404A,
    .paper = 0xFF261B20,
    .ringTrack = 0xFF3A2C33,
    .memo = 0xFFE9D8C2,
    .deepBrown = 0xFF4A3626,
    .birthday = 0xFFF4CFC8,
    .deepMaroon = 0xFF5A2A2A,
    .memoPaper = 0xB3503C28,
    .overlayFaint = 0x29FFFFFF,
    .overlayLine = 0x2EFFFFFF,
    .overlayStrong = 0x47FFFFFF,
    .positive = 0xFF6CC48A,
    .positiveInk = 0xFF9BDDB2,
    .markGold = 0xFFE8C25C,
    .markBlue = 0xFF8DB7D6,
};

constexpr VeltoPalette kForestLight{
    .name = labelOf(VeltoThemeChoice::forest),
    .brightness = Brightness::light,
    .background = 0xFFF3F5F0,
    .surface = 0xFFFFFFFF,
    .ink = 0xFF1F2A23,
    .secondaryAccent = 0xFF3B7254,
    .accent = 0xFF316247,
    .onAccent = 0xFFFFFFFF,
    .complementAccent = 0xFF9A6A2E,
    .highlight = 0xFFE8C25C,
    .freeFill = 0xFFF3EBC9,
    .freeInk = 0xFF5E4A0E,
    .freeLine = 0xFFDCC06A,
    .codeCardTop = 0xFFE8F0E5,
    .codeCardBottom = 0xFFDAE7D6,
    .inkSoft = 0xFF5E6B62,
    .inkMuted = 0xFF838D86,
    .accentSoft = 0xFFDEEBE2,
    .chipFill = 0xFFE6EBE3,
    .panelFill = 0xFFE3E9E0,
    .nightTint = 0xFFDDE6EE,
    .noonTint = 0xFFF2EFD0,
    .eveningTint = 0xFFEEDDCB,
    .busyDot = 0xFFB09A78,
    .outlineStrong = 0xFFBFCAC2,
    .outline = 0xFFC6D1C7,
    .paper = 0xFFFAFCF8,
    .ringTrack = 0xFFE3EAE2,
    .memo = 0xFFDCC6A6,
    .deepBrown = 0xFF4A3626,
    .birthday = 0xFFEFB9B0,
    .deepMaroon = 0xFF5A2A2A,
    .memoPaper = 0xCCF1E3CF,
    .overlayFaint = 0x14000000,
    .overlayLine = 0x1F000000,
    .overlayStrong = 0x33000000,
    .positive = 0xFF3E8E5A,
    .positiveInk = 0xFF25603A,
    .markGold = 0xFFE8C25C,
    .markBlue = 0xFF4F7A9C,
};

constexpr VeltoPalette kForestDark{
    .name = labelOf(VeltoThemeChoice::forest),
    .brightness = Brightness::dark,
    .background = 0xFF121A15,
    .surface = 0xFF1B2620,
    .ink = 0xFFE8EFE9,
    .secondaryAccent = 0xFF7CC59A,
    .accent = 0xFF7CC59A,
    .onAccent = 0xFF121A15,
    .complementAccent = 0xFFE0B270,
    .highlight = 0xFFE8C25C,
    .freeFill = 0xFF343018,
    .freeInk = 0xFFF3EBC9,
    .freeLine = 0xFFB09A44,
    .codeCardTop = 0xFF22332A,
    .codeCardBottom = 0xFF1C2A22,
    .inkSoft = 0xFFB3C2B8,
    .inkMuted = 0xFF76867B,
    .accentSoft = 0xFF26382D,
    .chipFill = 0xFF223029,
    .panelFill = 0xFF1E2923,
    .nightTint = 0xFF232B37,
    .noonTint = 0xFF30331F,
    .eveningTint = 0xFF38291F,
    .busyDot = 0xFFA89878,
    .outlineStrong = 0xFF5E6B62,
    .outline = 0xFF3A4A40,
    .paper = 0xFF17211B,
    .ringTrack = 0xFF2D3B32,
    .memo = 0xFFE9D8C2,
    .deepBrown = 0xFF4A3626,
    .birthday = 0xFFF4CFC8,
    .deepMaroon = 0xFF5A2A2A,
    .memoPaper = 0xB3503C28,
    .overlayFaint = 0x29FFFFFF,
    .overlayLine = 0x2EFFFFFF,
    .overlayStrong = 0x47FFFFFF,
    .positive = 0xFF6CC48A,
    .positiveInk = 0xFF9BDDB2,
    .markGold = 0xFFE8C25C,
    .markBlue = 0xFF8DB7D6,
};

} // namespace

const VeltoPalette &VeltoThemeChoice::light() const
{
    switch (m_value) {
    case dusk:
        return kDuskLight;
    case forest:
        return kForestLight;
    case morning:
        break;
    }
    return kMorningLight;
}

const VeltoPalette &VeltoThemeChoice::dark() const
{
    switch (m_value) {
    case dusk:
        return kDuskDark;
    case forest:
        return kForestDark;
    case morning:
        break;
    }
    return kMorningDark;
}

} // namespace velto
