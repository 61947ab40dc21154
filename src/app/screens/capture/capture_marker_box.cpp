/*
 * Draws a numbered, clickable frame over a place in its parent. setFrame keeps the frame in the
 * parent's pixels and makes the widget large enough for both frame and badge. Painting and hit
 * testing then go through ownFrame, which shifts the frame back by the widget's position.
 */
#include "capture_marker_box.h"

#include "capture_number_badge.h"
#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kBadge = 22;
constexpr double kRadius = 8;
constexpr double kHighlightedStroke = 3;
constexpr double kStroke = 2;
constexpr double kHighlightedFill = 0.28;
} // namespace

CaptureMarkerBox::CaptureMarkerBox(int number, bool highlighted, QWidget *parent)
    : Pressable(parent), m_badge(new CaptureNumberBadge(number, kBadge, this)), m_highlighted(highlighted)
{
    setObjectName(u"capture-marker-%1"_s.arg(number));
    setAccessibleName(u"%1번 일정이 있는 곳"_s.arg(number));
    setCursor(Qt::PointingHandCursor);
    // The arrow keys walk the same events; a Tab stop on every box would only lengthen the way.
    setFocusPolicy(Qt::NoFocus);
    m_badge->move(0, 0);
}

void CaptureMarkerBox::setFrame(const QRectF &frame)
{
    m_frame = frame;
    // A frame starting at (100, 50) puts the badge at (92, 42). The widget then starts there too,
    // the badge moves to (0, 0) and ownFrame starts at (8, 8).
    const QRectF badge(frame.topLeft() - QPointF(badgeOverlap, badgeOverlap), QSizeF(kBadge, kBadge));
    // Rounding outwards keeps a frame with fractional edges from being cut off. This must come
    // before the badge is moved, which reads the new pos().
    setGeometry(frame.united(badge).toAlignedRect());
    m_badge->move((badge.topLeft() - QPointF(pos())).toPoint());
    update();
}

void CaptureMarkerBox::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

QRectF CaptureMarkerBox::ownFrame() const
{
    return m_frame.translated(-QPointF(pos()));
}

// The widget's rectangle also covers empty strips beside the badge, above and left of the frame.
// Presses there do not count as hits.
bool CaptureMarkerBox::hitButton(const QPoint &pos) const
{
    return ownFrame().contains(pos) || m_badge->geometry().contains(pos);
}

void CaptureMarkerBox::paintEvent(QPaintEvent *)
{
    const VeltoColors &colors = velto(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double stroke = m_highlighted ? kHighlightedStroke : kStroke;
    // The pen is centered on its path, so the path is moved in by half the stroke, 1.5 for a
    // stroke of 3, to keep the line inside the frame.
    const QRectF frame = ownFrame().adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    QPainterPath shape;
    shape.addRoundedRect(frame, kRadius, kRadius);
    if (m_highlighted) {
        QColor fill = colors.highlight;
        fill.setAlphaF(kHighlightedFill);
        painter.fillPath(shape, fill);
    }
    painter.setPen(QPen(m_highlighted ? colors.accent : colors.highlight, stroke));
    painter.drawPath(shape);
    paintStates(painter, shape, colors.accent);
}

} // namespace velto
