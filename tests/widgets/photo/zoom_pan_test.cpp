#include "widgets/photo/zoom_pan.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

// A 400 × 200 picture in a 200 × 200 view: fitted, it stands 200 × 100 in the middle.
const QSizeF kPicture(400, 200);
const QSizeF kView(200, 200);

TEST(ZoomPan, ItStartsFittedAndCentredAndZoomStaysInRange)
{
    ZoomPan view(4);
    EXPECT_EQ(view.pictureRect(kPicture, kView), QRectF(0, 50, 200, 100));
    EXPECT_EQ(view.pictureRect(QSizeF(), kView), QRectF()) << "no picture yet";
    for (const auto &[asked, zoom] : {std::pair{12.0, 4.0}, std::pair{0.2, 1.0}, std::pair{2.0, 2.0}}) {
        view.zoomAt(asked, QPointF(100, 100), kPicture, kView);
        EXPECT_EQ(view.zoom(), zoom) << asked;
    }
}

TEST(ZoomPan, ThePointUnderThePointerStaysWhereItIsUnlessThatWouldLeaveAGap)
{
    ZoomPan view(4);
    // The picture's point at (150, 100) is three quarters across; it stays under the pointer.
    view.zoomAt(2, QPointF(150, 100), kPicture, kView);
    const QRectF zoomed = view.pictureRect(kPicture, kView);
    EXPECT_EQ(zoomed.size(), QSizeF(400, 200));
    EXPECT_DOUBLE_EQ(zoomed.left() + 0.75 * zoomed.width(), 150);
    EXPECT_DOUBLE_EQ(zoomed.center().y(), 100) << "200 high in a 200 high view: nothing to move";

    // In at the right edge, then out at the left: keeping the left point would open a gap on the
    // right, so the picture's right side stops at the view's.
    view.zoomAt(4, QPointF(200, 100), kPicture, kView);
    view.zoomAt(2, QPointF(0, 100), kPicture, kView);
    EXPECT_EQ(view.pictureRect(kPicture, kView), QRectF(-200, 0, 400, 200));

    view.zoomAt(1, QPointF(0, 0), kPicture, kView);
    EXPECT_EQ(view.pictureRect(kPicture, kView), QRectF(0, 50, 200, 100)) << "back to fitted and centred";
}

TEST(ZoomPan, PanningStopsWhereTheOverhangEnds)
{
    ZoomPan view(4);
    view.panBy(QPointF(50, 50), kPicture, kView);
    EXPECT_EQ(view.pictureRect(kPicture, kView), QRectF(0, 50, 200, 100)) << "fitted, it does not move";
    view.zoomAt(2, QPointF(100, 100), kPicture, kView);
    view.panBy(QPointF(500, 30), kPicture, kView);
    EXPECT_EQ(view.pictureRect(kPicture, kView), QRectF(0, 0, 400, 200));
    view.panBy(QPointF(-1000, 0), kPicture, kView);
    EXPECT_EQ(view.pictureRect(kPicture, kView), QRectF(-200, 0, 400, 200));
}

} // namespace
} // namespace velto
