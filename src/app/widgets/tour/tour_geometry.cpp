/*
 * Computes the hole around a control, the size and place of the card next to it, and the scroll
 * value that brings the control into view. The card is placed in two steps: cardWidth() and
 * cardMaxHeight() limit its size, then cardPosition() takes the size it really got. Both height
 * and position rest on the same measure of the room above and below the hole, so they agree on
 * when the hole leaves too little space.
 */
#include "tour_geometry.h"

#include <algorithm>
#include <cmath>

namespace velto::tourGeometry {

namespace {

constexpr double radiusCap = 16;
constexpr double minCardHeight = 150;
constexpr double maxCrampedCardHeight = 340;
// A hole taller than this share of the area, with less room than `crampedRoom` beside it, leaves
// the card a whole edge of the area instead.
constexpr double bigHoleShare = 0.4;
constexpr double crampedRoom = 300;

// Free heights below and above the hole, less gap and margin; negative where the hole reaches into
// the margin.
struct Rooms {
    double below;
    double above;
    bool cramped;
};

[[nodiscard]] Rooms roomsBeside(const QRectF &hole, const QSizeF &area, const QMarginsF &margins)
{
    const double below = area.height() - margins.bottom() - (hole.bottom() + cardGap);
    const double above = hole.top() - cardGap - margins.top();
    const bool big = hole.height() > bigHoleShare * area.height();
    return {below, above, big && std::max(below, above) < crampedRoom};
}

} // namespace

QMarginsF margins(const QMarginsF &safeArea)
{
    return safeArea + QMarginsF(16, 12, 16, 12);
}

QRectF hole(const QRectF &control, const QSizeF &area)
{
    const QRectF grown = control.adjusted(-holeGrowth, -holeGrowth, holeGrowth, holeGrowth);
    const QRectF clipped = grown.intersected(QRectF(QPointF(), area));
    // A control outside the area has an empty intersection, and the unclipped box is kept so that
    // later steps still have a real rectangle.
    return clipped.isEmpty() ? grown : clipped;
}

double holeRadius(const QRectF &hole)
{
    return std::min(std::min(hole.width(), hole.height()) / 2, radiusCap);
}

double cardWidth(double areaWidth, const QMarginsF &margins)
{
    return std::clamp(areaWidth - margins.left() - margins.right(), 0.0, cardWidthCap);
}

bool cardFitsBeside(const QRectF &hole, double areaWidth, const QMarginsF &margins, double cardWidth)
{
    return areaWidth - margins.right() - (hole.right() + cardGap) >= cardWidth ||
           hole.left() - cardGap - margins.left() >= cardWidth;
}

double cardMaxHeight(const QRectF &hole, const QSizeF &area, const QMarginsF &margins)
{
    const Rooms rooms = roomsBeside(hole, area, margins);
    // In a cramped area 700 high with margins of 12, the limit is 676 cut to 340. Otherwise the
    // larger room counts, but at least 150, even if the card then has to cover part of the hole.
    const double limit = rooms.cramped ? std::clamp(area.height() - margins.top() - margins.bottom(), minCardHeight,
                                                    maxCrampedCardHeight)
                                       : std::max(std::max(rooms.below, rooms.above), minCardHeight);
    return std::min(limit, area.height());
}

QPointF cardPosition(const QRectF &hole, const QSizeF &area, const QMarginsF &margins, const QSizeF &card)
{
    const Rooms rooms = roomsBeside(hole, area, margins);
    const double h = card.height();
    const double atBottom = area.height() - margins.bottom() - h;
    // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow; a card too wide for the area starts at the left margin.
    const double centred = std::clamp(hole.center().x() - card.width() / 2, margins.left(),
                                      std::max(margins.left(), area.width() - margins.right() - card.width()));
    const auto keptIn = [&](double x, double y) {
        return QPointF(x, std::clamp(y, margins.top(), std::max(margins.top(), atBottom)));
    };
    if (rooms.below >= h)
        return keptIn(centred, hole.bottom() + cardGap);
    if (rooms.above >= h)
        return keptIn(centred, hole.top() - cardGap - h);
    // Beside the hole, level with its middle, where the area is wide enough.
    if (cardFitsBeside(hole, area.width(), margins, card.width())) {
        const double besideY = hole.center().y() - h / 2;
        // The right side is preferred. If it is too narrow, the check above has already shown that
        // the left one fits.
        const bool right = area.width() - margins.right() - (hole.right() + cardGap) >= card.width();
        return keptIn(right ? hole.right() + cardGap : hole.left() - cardGap - card.width(), besideY);
    }
    // Nowhere free: an edge of the area, over the part of the hole that matters least.
    double y = 0;
    // A big hole centred in the lower half gets the card at the top, otherwise at the bottom. A
    // smaller hole gets it on the side with more room.
    if (rooms.cramped)
        y = hole.center().y() >= area.height() / 2 ? margins.top() : atBottom;
    else
        y = rooms.below >= rooms.above ? atBottom : margins.top();
    return keptIn(centred, y);
}

QRectF uncoveredHole(const QRectF &hole, const QRectF &card)
{
    if (!hole.intersects(card))
        return hole;
    QRectF left = hole;
    // The side facing away from the card's middle stays. A hole from 100 to 500 under a card
    // starting at 300 ends at 286; the bound at the hole's far edge stops the height from going
    // negative.
    if (card.center().y() >= hole.center().y())
        left.setBottom(std::max(hole.top(), card.top() - cardGap));
    else
        left.setTop(std::min(hole.bottom(), card.bottom() + cardGap));
    return left;
}

int revealScrollValue(int start, int extent, int viewExtent, int maximum, int cardRoom)
{
    // A control taller than the view shows its beginning, at the top.
    double value = extent >= viewExtent ? start : start - (viewExtent - extent) * revealAlignment;
    const double top = start - value;
    // For start 1000, extent 100 and view 600 the value is 825, with 175 free above and 325 below.
    // A card room of 200 fits below; one of 350 fits neither side, so the value becomes 650.
    if (cardRoom > 0 && top < cardRoom && viewExtent - (top + extent) < cardRoom)
        value = start - cardRoom;
    return std::clamp(static_cast<int>(std::lround(value)), 0, std::max(0, maximum));
}

} // namespace velto::tourGeometry
