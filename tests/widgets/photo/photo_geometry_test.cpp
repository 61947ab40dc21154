/*
 * Checks the arithmetic of photo sizes and placement on plain numbers, without files or widgets.
 */
#include "widgets/photo/photo_geometry.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(ThumbDecodeSize, IsThreeTimesTheSideAndNeverLargerThanThePicture)
{
    EXPECT_EQ(thumbDecodeWidth(40), 120);
    // Three times 33.4 is 100.2, rounded to whole pixels.
    EXPECT_EQ(thumbDecodeWidth(33.4), 100);
    EXPECT_EQ(thumbDecodeWidth(120), 360);
    // The height follows the picture's shape: 120 × 3000 / 4000 = 90.
    EXPECT_EQ(decodeSizeForWidth({4000, 3000}, 120), QSize(120, 90));
    EXPECT_EQ(decodeSizeForWidth({3000, 4000}, 120), QSize(120, 160));
    EXPECT_EQ(decodeSizeForWidth({100, 50}, 120), QSize(100, 50)) << "a small picture is not enlarged";
    EXPECT_EQ(decodeSizeForWidth({}, 120), QSize());
}

TEST(CoverPlacement, CoversTheAreaPlacedByTheAlignmentAndZoomsAroundIt)
{
    struct Case {
        QSizeF image;
        double alignX;
        double alignY;
        double zoom;
        QRectF placed;
    };
    const QRectF area(0, 0, 100, 100);
    // A 200 × 100 picture is 100 too wide for the area. Alignment -1 leaves all of that on the
    // right (x = 0), 0 halves it (-50) and 1 puts it on the left (-100). The 50 × 100 picture is
    // first doubled to cover the width.
    const Case cases[] = {
        {{200, 100}, 0, 0, 1, {-50, 0, 200, 100}},
        {{200, 100}, -1, 0, 1, {0, 0, 200, 100}},
        {{200, 100}, 1, 0, 1, {-100, 0, 200, 100}},
        {{50, 100}, 0, 1, 1, {0, -100, 100, 200}},
        {{100, 100}, 0, 0, 1, {0, 0, 100, 100}},
        // Doubled around the bottom right corner, which stays in place.
        {{200, 100}, 1, 1, 2, {-300, -100, 400, 200}},
        // Doubled around the middle.
        {{100, 100}, 0, 0, 2, {-50, -50, 200, 200}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(coverPlacement(c.image, area, c.alignX, c.alignY, c.zoom), c.placed)
            << c.image.width() << "x" << c.image.height() << " " << c.alignX << "," << c.alignY << " ×" << c.zoom;
}

} // namespace
} // namespace velto
