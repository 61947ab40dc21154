/*
 * Checks the theme that onPhotoTheme() derives from another one: which colours and text styles it
 * replaces, and that the rest comes through unchanged. Both tests walk tables of member pointers
 * and apply each to the source and to the result.
 */
#include "color_fields.h"
#include "support/test_values.h"
#include "theme/photo_theme.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using test::ColorField;
using test::kColorFields;

TEST(OnPhotoTheme, WhiteTextWithASoftShadow)
{
    const AppTheme source = AppTheme::light(VeltoThemeChoice::morning, AppFont::pretendard);
    // The colours below are written as alpha, red, green, blue: 0xB3FFFFFF is white at 179/255,
    // about 70%, and the shadow's 0x8C000000 is black at about 55%.
    const AppTheme photo = onPhotoTheme(source);
    EXPECT_EQ(photo.colorScheme.onSurface, QColor(Qt::white));
    EXPECT_EQ(photo.colorScheme.onSurfaceVariant.rgba(), 0xB3FFFFFFU);
    for (const auto style : kAppTextStyles) {
        const AppTextStyle &text = photo.textTheme.*style;
        EXPECT_EQ(text.color, QColor(Qt::white));
        ASSERT_EQ(text.shadows.size(), 1);
        EXPECT_EQ(text.shadows.front().color.rgba(), 0x8C000000U);
        EXPECT_EQ(text.shadows.front().offset, QPointF(0, 1));
        EXPECT_EQ(text.shadows.front().blurRadius, 3);
        // Size and family must come from the source style; colour and shadow are what changes.
        EXPECT_EQ(text.size, (source.textTheme.*style).size);
        EXPECT_EQ(text.family, (source.textTheme.*style).family);
    }
    EXPECT_EQ(photo.colorScheme.primary, source.colorScheme.primary);
    EXPECT_EQ(photo.scaffoldBackground, source.scaffoldBackground);
}

TEST(OnPhotoTheme, ColourSetChangesOnlyThreeFields)
{
    for (const VeltoThemeChoice choice : VeltoThemeChoice::values()) {
        const AppTheme source = AppTheme::dark(choice, AppFont::gowunBatang);
        const VeltoColors photo = onPhotoTheme(source).velto;
        // Compares member pointers, not names, to pick out the three replaced fields. The other 31
        // rows must equal the source, so a new colour is covered here only once it has a row in
        // kColorFields.
        for (const ColorField &row : kColorFields) {
            if (row.field == &VeltoColors::inkSoft)
                EXPECT_EQ(photo.inkSoft.rgba(), 0xC7FFFFFFU);
            else if (row.field == &VeltoColors::inkMuted)
                EXPECT_EQ(photo.inkMuted.rgba(), 0x8CFFFFFFU);
            else if (row.field == &VeltoColors::ringTrack)
                EXPECT_EQ(photo.ringTrack.rgba(), 0x66FFFFFFU);
            else
                EXPECT_EQ(photo.*row.field, source.velto.*row.field) << row.name;
        }
    }
}

} // namespace
} // namespace velto
