/*
 * Builds the six colour tables at compile time and maps a theme choice to its light or dark one.
 * Each table starts as a copy of the base for its brightness, gets its label from the choice's
 * enum table, and is completed by a lambda that runs last, so a theme's own entry wins over the
 * base's. An entry set in neither place stays zero, which as a QRgb is fully transparent black,
 * and the code still compiles. light() and dark() return references to these constants, which live
 * as long as the program, so callers may keep them.
 */
#include "velto_theme_choice.h"

namespace velto {

namespace {

// A palette carries the label of its colour theme as its name.
constexpr QStringView labelOf(VeltoThemeChoice::Value choice)
{
    // This is the text shown to the user, 아침볕 for morning, not the stored name; it views a string
    // literal, so it stays valid for the life of the program.
    return enumEntry(VeltoThemeChoice::table, choice).label;
}

// What the three light palettes share; each colour theme sets the rest.
constexpr VeltoPalette kLightBase{
    .brightness = Brightness::light,
    .surface = 0xFFFFFFFF,
    .onAccent = 0xFFFFFFFF,
    .highlight = 0xFFE8C25C,
    .busyDot = 0xFFB09A78,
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

// What the three dark palettes share.
constexpr VeltoPalette kDarkBase{
    .brightness = Brightness::dark,
    .highlight = 0xFFE8C25C,
    .busyDot = 0xFFA89878,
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

// The base of its brightness with a colour theme's own entries over it, named after the theme.
template <typename Entries>
constexpr VeltoPalette themed(VeltoPalette base, VeltoThemeChoice::Value choice, Entries ownEntries)
{
    // base is a by-value parameter, so writing to it leaves the shared kLightBase and kDarkBase as
    // they were for the next table.
    base.name = labelOf(choice);
    ownEntries(base);
    return base;
}

// Values are 0xAARRGGBB: 0xFFFBF6EE is alpha FF, red FB, green F6, blue EE. The entries set in the
// lambdas are opaque; the translucent ones, memoPaper and the overlays, come from the bases.
constexpr VeltoPalette kMorningLight = themed(kLightBase, VeltoThemeChoice::morning, [](VeltoPalette &palette) {
    palette.background = 0xFFFBF6EE;
    palette.ink = 0xFF2B241D;
    palette.secondaryAccent = 0xFFC8623A;
    // In the light tables accent is a darker shade of secondaryAccent, here red C8 down to B5, and
    // has to carry the white onAccent of the base.
    palette.accent = 0xFFB5532D;
    // Equal to the light base's markBlue in this theme only; dusk and forest change this entry
    // while markBlue stays blue.
    palette.complementAccent = 0xFF4F7A9C;
    palette.freeFill = 0xFFF7EBC8;
    palette.freeInk = 0xFF6B4E0C;
    palette.freeLine = 0xFFE2C46E;
    palette.codeCardTop = 0xFFFBEFE2;
    palette.codeCardBottom = 0xFFF6E3CF;
    palette.inkSoft = 0xFF6E6258;
    // The inks fade towards the background in steps: red goes 2B, 6E, 9A from ink over inkSoft to
    // inkMuted. The dark tables run the other way, F5, C9, 8F.
    palette.inkMuted = 0xFF9A8D80;
    palette.accentSoft = 0xFFF7E6DA;
    palette.chipFill = 0xFFF3ECE2;
    palette.panelFill = 0xFFF1E9DE;
    palette.nightTint = 0xFFE8E2F0;
    palette.noonTint = 0xFFFBF3D4;
    palette.eveningTint = 0xFFF7DCCB;
    palette.outlineStrong = 0xFFCDBFAF;
    palette.outline = 0xFFD3C4B2;
    palette.paper = 0xFFFFFCF8;
    palette.ringTrack = 0xFFEAE1D5;
});

// A dark table must also set surface and onAccent, which kDarkBase, unlike kLightBase, leaves at
// zero.
constexpr VeltoPalette kMorningDark = themed(kDarkBase, VeltoThemeChoice::morning, [](VeltoPalette &palette) {
    palette.background = 0xFF1C1713;
    // Dark layers get lighter as they rise: red is 1C for background, 24 for paper and 27 for
    // surface.
    palette.surface = 0xFF27201A;
    palette.ink = 0xFFF5EDE3;
    palette.secondaryAccent = 0xFFF0956B;
    // Both accents are the same in the dark tables, so a change to one usually needs the other
    // changed with it.
    palette.accent = 0xFFF0956B;
    // The dark accent is a light colour, so what lies on it is dark: the ink of this theme's light
    // table.
    palette.onAccent = 0xFF2B241D;
    palette.complementAccent = 0xFF8DB7D6;
    palette.freeFill = 0xFF3A3016;
    // The light table's freeFill serves as the ink here, over a dark fill.
    palette.freeInk = 0xFFF7EBC8;
    palette.freeLine = 0xFFB8963C;
    palette.codeCardTop = 0xFF33261C;
    palette.codeCardBottom = 0xFF2C2118;
    palette.inkSoft = 0xFFC9BBAA;
    palette.inkMuted = 0xFF8F8173;
    palette.accentSoft = 0xFF3D2A20;
    palette.chipFill = 0xFF332B24;
    palette.panelFill = 0xFF2F2822;
    palette.nightTint = 0xFF2E2A3A;
    palette.noonTint = 0xFF3A3420;
    palette.eveningTint = 0xFF3F2C24;
    palette.outlineStrong = 0xFF6E6258;
    palette.outline = 0xFF4A3F36;
    palette.paper = 0xFF241E18;
    palette.ringTrack = 0xFF3A322B;
});

constexpr VeltoPalette kDuskLight = themed(kLightBase, VeltoThemeChoice::dusk, [](VeltoPalette &palette) {
    palette.background = 0xFFFCF3F1;
    palette.ink = 0xFF2E1F28;
    palette.secondaryAccent = 0xFFB4475A;
    palette.accent = 0xFFA03C4F;
    palette.complementAccent = 0xFF7656A8;
    // The three free entries repeat morning's, in the dark table too; they are not in the bases
    // because forest has its own.
    palette.freeFill = 0xFFF7EBC8;
    palette.freeInk = 0xFF6B4E0C;
    palette.freeLine = 0xFFE2C46E;
    palette.codeCardTop = 0xFFFBEAE6;
    palette.codeCardBottom = 0xFFF6DDDA;
    palette.inkSoft = 0xFF75606A;
    palette.inkMuted = 0xFF96858D;
    palette.accentSoft = 0xFFF8E3E3;
    palette.chipFill = 0xFFF4E6E6;
    palette.panelFill = 0xFFF1E2E2;
    palette.nightTint = 0xFFE9E0F0;
    palette.noonTint = 0xFFFBF1D8;
    palette.eveningTint = 0xFFF7D9D6;
    palette.outlineStrong = 0xFFD0BFC5;
    palette.outline = 0xFFD9C5C8;
    palette.paper = 0xFFFFFAF9;
    palette.ringTrack = 0xFFF2E3E0;
});

constexpr VeltoPalette kDuskDark = themed(kDarkBase, VeltoThemeChoice::dusk, [](VeltoPalette &palette) {
    palette.background = 0xFF1E1519;
    palette.surface = 0xFF2A1E24;
    palette.ink = 0xFFF6E9EC;
    palette.secondaryAccent = 0xFFF08A9B;
    palette.accent = 0xFFF08A9B;
    // As in morning, the ink of the light table.
    palette.onAccent = 0xFF2E1F28;
    palette.complementAccent = 0xFFB79AE6;
    palette.freeFill = 0xFF3A3016;
    palette.freeInk = 0xFFF7EBC8;
    palette.freeLine = 0xFFB8963C;
    palette.codeCardTop = 0xFF38242B;
    palette.codeCardBottom = 0xFF2F1F25;
    palette.inkSoft = 0xFFCDB6BE;
    palette.inkMuted = 0xFF8F7A83;
    palette.accentSoft = 0xFF41262E;
    palette.chipFill = 0xFF352830;
    palette.panelFill = 0xFF30242B;
    palette.nightTint = 0xFF2F2840;
    palette.noonTint = 0xFF3A3420;
    palette.eveningTint = 0xFF42272A;
    palette.outlineStrong = 0xFF75606A;
    palette.outline = 0xFF52404A;
    palette.paper = 0xFF261B20;
    palette.ringTrack = 0xFF3A2C33;
});

constexpr VeltoPalette kForestLight = themed(kLightBase, VeltoThemeChoice::forest, [](VeltoPalette &palette) {
    palette.background = 0xFFF3F5F0;
    palette.ink = 0xFF1F2A23;
    palette.secondaryAccent = 0xFF3B7254;
    palette.accent = 0xFF316247;
    palette.complementAccent = 0xFF9A6A2E;
    palette.freeFill = 0xFFF3EBC9;
    palette.freeInk = 0xFF5E4A0E;
    palette.freeLine = 0xFFDCC06A;
    palette.codeCardTop = 0xFFE8F0E5;
    palette.codeCardBottom = 0xFFDAE7D6;
    palette.inkSoft = 0xFF5E6B62;
    palette.inkMuted = 0xFF838D86;
    palette.accentSoft = 0xFFDEEBE2;
    palette.chipFill = 0xFFE6EBE3;
    palette.panelFill = 0xFFE3E9E0;
    palette.nightTint = 0xFFDDE6EE;
    palette.noonTint = 0xFFF2EFD0;
    palette.eveningTint = 0xFFEEDDCB;
    palette.outlineStrong = 0xFFBFCAC2;
    palette.outline = 0xFFC6D1C7;
    palette.paper = 0xFFFAFCF8;
    palette.ringTrack = 0xFFE3EAE2;
});

constexpr VeltoPalette kForestDark = themed(kDarkBase, VeltoThemeChoice::forest, [](VeltoPalette &palette) {
    palette.background = 0xFF121A15;
    palette.surface = 0xFF1B2620;
    palette.ink = 0xFFE8EFE9;
    palette.secondaryAccent = 0xFF7CC59A;
    palette.accent = 0xFF7CC59A;
    // Taken from this table's background, not from the light table's ink as in the other two
    // themes.
    palette.onAccent = 0xFF121A15;
    palette.complementAccent = 0xFFE0B270;
    palette.freeFill = 0xFF343018;
    palette.freeInk = 0xFFF3EBC9;
    palette.freeLine = 0xFFB09A44;
    palette.codeCardTop = 0xFF22332A;
    palette.codeCardBottom = 0xFF1C2A22;
    palette.inkSoft = 0xFFB3C2B8;
    palette.inkMuted = 0xFF76867B;
    palette.accentSoft = 0xFF26382D;
    palette.chipFill = 0xFF223029;
    palette.panelFill = 0xFF1E2923;
    palette.nightTint = 0xFF232B37;
    palette.noonTint = 0xFF30331F;
    palette.eveningTint = 0xFF38291F;
    palette.outlineStrong = 0xFF5E6B62;
    palette.outline = 0xFF3A4A40;
    palette.paper = 0xFF17211B;
    palette.ringTrack = 0xFF2D3B32;
});

} // namespace

// morning leaves the switch and shares the final return, which also answers a value outside the
// enum. A new theme without a case here would therefore show morning's colours.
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

// Needs the same cases as light(): a theme added to just one of them would change its colours and
// its name with the brightness, since both tables of a theme carry one label.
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
