#include "widgets/paint/strip_painting.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace velto {
namespace {

struct StripCase {
    const char *name;
    double pixelRatio;
    QPointF shift;
};

// A translucent box with round corners and a translucent border, as a selected day draws it, over
// an opaque ground; in strips or at once.
QImage boxOnGround(const StripCase &look, bool inStrips)
{
    QImage picture((QSizeF(180, 140) * look.pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(look.pixelRatio);
    picture.fill(QColor(0xFA, 0xF6, 0xEF));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(look.shift);
    painter.setPen(QPen(QColor(0xC8, 0x62, 0x3A, 140), 1.5));
    painter.setBrush(QColor(0xC8, 0x62, 0x3A, 36));
    const QRectF box(2.75, 2.75, 160.5, 118.5);
    const auto paint = [&] { painter.drawRoundedRect(box, 12, 12); };
    if (inStrips)
        paintInStrips(painter, box.adjusted(-1, -1, 1, 1), 12 + 1.5 + 1, paint);
    else
        paint();
    return picture;
}

TEST(StripPainting, PaintsTheSamePixelsAsOnePaint)
{
    const StripCase cases[] = {
        {"whole pixels", 1.0, {}},
        {"moved by whole pixels", 1.0, {3, 5}},
        {"double density", 2.0, {}},
        // Bands would not meet on pixel rows here: painted at once.
        {"a ratio between", 1.5, {}},
        {"moved by half a pixel", 1.0, {0.5, 0.5}},
    };
    for (const StripCase &look : cases) {
        SCOPED_TRACE(look.name);
        const QImage once = boxOnGround(look, false);
        const QImage strips = boxOnGround(look, true);
        ASSERT_EQ(once.size(), strips.size());
        EXPECT_TRUE(once == strips);
        // Not a blank picture on both sides: the box was painted.
        EXPECT_NE(once.pixel(once.width() / 2, once.height() / 2), QColor(0xFA, 0xF6, 0xEF).rgba());
    }
}

} // namespace
} // namespace velto
