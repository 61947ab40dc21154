/*
 * Paints one swatch on a card, grabs the window's picture and judges it by single pixels.
 * swatchOnCard() builds and shows a new card for each colour and state, and colorAt() then reads
 * points given in the swatch's own coordinates. One test samples the rim and the inside of the
 * disc, the other searches its middle for dark pixels.
 */
#include "screens/calendar/themes/theme_swatches.h"
#include "support/gui/screen_fixture.h"
#include "widgets/panel.h"

#include <QHBoxLayout>

#include <gtest/gtest.h>

namespace velto {
namespace {

// Colour swatches on the card they sit on, in the light look, where white meets white.
class SwatchEdge : public test::ScreenTest
{
protected:
    // The swatch alone on a card; the picture of the window.
    QImage swatchOnCard(quint32 color, bool chosen)
    {
        auto *card = new Panel({.fill = &AppColorScheme::surface, .radius = 16});
        auto *swatch = new ThemeSwatch(color);
        swatch->setObjectName(QStringLiteral("swatch"));
        swatch->setFixedSize(ThemeSwatch::side, ThemeSwatch::side);
        swatch->setChosen(chosen);
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(20, 20, 20, 20);
        row->addWidget(swatch);
        show(card, {200, 120});
        return render(QStringLiteral("swatch-edge"));
    }

    [[nodiscard]] QColor card() const { return lightTheme().cardColor; }
    [[nodiscard]] QColor outline() const { return lightTheme().velto.outline; }

    // How far the colour at the disc's left edge is from the card, channel by channel.
    [[nodiscard]] int edgeDistance(const QImage &picture) const
    {
        // Column 0 at half height is where the round disc reaches the swatch's left side. The
        // three differences are added up: on a white card, an edge of 250 in each channel would
        // give 15.
        const QColor edge = colorAt(picture, QStringLiteral("swatch"), {0, ThemeSwatch::side / 2});
        return std::abs(edge.red() - card().red()) + std::abs(edge.green() - card().green()) +
               std::abs(edge.blue() - card().blue());
    }
};

TEST_F(SwatchEdge, AColourLikeTheCardKeepsAHairlineEdgeChosenOrNot)
{
    // A line in the card's own colour could not be seen, so the distances below would mean
    // nothing.
    ASSERT_NE(card(), outline());
    for (const quint32 color : {0xFFFFFFFFu, card().rgba()}) {
        for (const bool chosen : {false, true}) {
            const QImage picture = swatchOnCard(color, chosen);
            EXPECT_GT(edgeDistance(picture), 12) << std::hex << color << " chosen " << chosen;
            // Eight pixels below the top centre lies inside the edge line and must miss the check
            // too, since the plain colour is expected even when chosen.
            const QColor inside = colorAt(picture, QStringLiteral("swatch"), {ThemeSwatch::side / 2, 8});
            EXPECT_EQ(inside.rgb(), QColor::fromRgba(color).rgb()) << "the disc itself keeps its colour";
        }
    }
}

TEST_F(SwatchEdge, AChosenLightColourGetsADarkCheck)
{
    const QImage picture = swatchOnCard(0xFFFFFFFFu, true);
    int darkest = 255;
    // The margin of 10 pixels keeps the hairline out of the search, so that a dark pixel found
    // here comes from the check.
    for (int x = 10; x < ThemeSwatch::side - 10; ++x) {
        for (int y = 10; y < ThemeSwatch::side - 10; ++y)
            darkest = std::min(darkest, qGray(colorAt(picture, QStringLiteral("swatch"), {x, y}).rgb()));
    }
    EXPECT_LT(darkest, 128) << "a white check would vanish on white";
}

} // namespace
} // namespace velto
