/*
 * Mirrors a scroll area's switched-off Qt bar as a thumb painted over the viewport's edge. The Qt
 * bar remains the one store of range and value: its signals lead to follow(), which derives
 * visibility, mask and painting from it. A drag writes to that bar, so the thumb moves through the
 * same signals instead of being moved directly. Whether the thumb is hovered or held decides its
 * width and ink.
 */
#include "overlay_scroll_bar.h"

#include "theme/theme_scope.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {

namespace {

// Between the thumb and the area's very edge.
constexpr int kEdgeGap = 2;
constexpr auto kWiden = 120ms;
constexpr double kRestOpacity = 0.55;
constexpr double kHoverOpacity = 0.65;
constexpr double kHeldOpacity = 0.9;

// The object name by which of() finds the bar; one for each orientation, so that an area can carry
// both.
[[nodiscard]] QString keyFor(Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? u"overlay-scroll-bar-vertical"_s : u"overlay-scroll-bar-horizontal"_s;
}

} // namespace

OverlayScrollBar::OverlayScrollBar(QAbstractScrollArea *area, Qt::Orientation orientation)
    : QWidget(area), m_area(area), m_orientation(orientation), m_width(restWidth, kWiden, QEasingCurve::OutCubic, this)
{
    setObjectName(keyFor(orientation));
    setFocusPolicy(Qt::NoFocus);
    if (orientation == Qt::Vertical)
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    else
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar *scroll = bar();
    connect(scroll, &QAbstractSlider::rangeChanged, this, &OverlayScrollBar::follow);
    connect(scroll, &QAbstractSlider::valueChanged, this, &OverlayScrollBar::follow);
    // Both are watched: the viewport's geometry decides where the bar lies, and a child added to
    // the area would otherwise stack above it.
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
    place();
    follow();
}

OverlayScrollBar *OverlayScrollBar::of(const QAbstractScrollArea *area, Qt::Orientation orientation)
{
    return area->findChild<OverlayScrollBar *>(keyFor(orientation), Qt::FindDirectChildrenOnly);
}

void OverlayScrollBar::setEndRoom(int start, int end)
{
    m_startRoom = start;
    m_endRoom = end;
    place();
}

QScrollBar *OverlayScrollBar::bar() const
{
    return m_orientation == Qt::Vertical ? m_area->verticalScrollBar() : m_area->horizontalScrollBar();
}

int OverlayScrollBar::along(QPoint point) const
{
    return m_orientation == Qt::Vertical ? point.y() : point.x();
}

int OverlayScrollBar::trackLength() const
{
    return m_orientation == Qt::Vertical ? height() : width();
}

// The thumb takes the share of the track that a page takes of the whole content: a range of 300
// with a page of 100 on a track of 200 gives a quarter, 50 pixels. 0 stands for nothing to scroll
// or no track.
int OverlayScrollBar::thumbLength() const
{
    const QScrollBar *scroll = bar();
    const int range = scroll->maximum() - scroll->minimum();
    const int track = trackLength();
    if (range <= 0 || track <= 0)
        return 0;
    const double share = static_cast<double>(scroll->pageStep()) / (range + scroll->pageStep());
    // On a track shorter than minThumbLength the lower bound drops to the track, because
    // std::clamp requires its low bound not to exceed its high one.
    return std::clamp(static_cast<int>(std::lround(track * share)), std::min(minThumbLength, track), track);
}

QRect OverlayScrollBar::thumbRect() const
{
    const QScrollBar *scroll = bar();
    const int range = scroll->maximum() - scroll->minimum();
    const int length = thumbLength();
    if (length == 0)
        return {};
    // A length other than 0 implies a range above 0, so the division holds. The thumb travels only
    // the track less its own length: at value 150 of 300, a thumb of 50 on a track of 200 starts
    // at 75.
    const double share = static_cast<double>(scroll->value() - scroll->minimum()) / range;
    const int start = static_cast<int>(std::lround(share * (trackLength() - length)));
    return m_orientation == Qt::Vertical ? QRect(0, start, depth, length) : QRect(start, 0, length, depth);
}

void OverlayScrollBar::place()
{
    if (m_area.isNull())
        return;
    // QRect's right() and bottom() name the last pixel inside, hence the + 1 below: a viewport at
    // x 0 and 200 wide has right() 199, and the bar starts at 190.
    const QRect port = m_area->viewport()->geometry();
    if (m_orientation == Qt::Vertical)
        setGeometry(port.right() + 1 - depth, port.top() + m_startRoom, depth,
                    std::max(0, port.height() - m_startRoom - m_endRoom));
    else
        setGeometry(port.left() + m_startRoom, port.bottom() + 1 - depth,
                    std::max(0, port.width() - m_startRoom - m_endRoom), depth);
    raise();
    // The track may have a new length now, so thumb, mask and visibility are derived again.
    follow();
}

void OverlayScrollBar::follow()
{
    const QScrollBar *scroll = bar();
    setVisible(scroll->maximum() > scroll->minimum() && trackLength() > 0);
    // The pointer goes through to the content everywhere but over the thumb.
    setMask(QRegion(thumbRect()));
    update();
}

void OverlayScrollBar::setHovered(bool hovered)
{
    m_hovered = hovered;
    // A held thumb stays wide even when the pointer slips off it.
    m_width.setTarget(hovered || m_held ? hoverWidth : restWidth);
    update();
}

bool OverlayScrollBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::LayoutRequest)
        place();
    else if (event->type() == QEvent::ChildAdded && watched == m_area.data())
        raise();
    return QWidget::eventFilter(watched, event);
}

void OverlayScrollBar::paintEvent(QPaintEvent *)
{
    const QRect zone = thumbRect();
    if (zone.isEmpty())
        return;
    const double width = m_width.value();
    // The zone that takes the pointer spans the bar's full depth, while the painted thumb is
    // slimmer and keeps to the outer edge: at a width of 4 it starts at 10 - 2 - 4 = 4.
    QRectF thumb = zone;
    if (m_orientation == Qt::Vertical)
        thumb = QRectF(depth - kEdgeGap - width, zone.top(), width, zone.height());
    else
        thumb = QRectF(zone.left(), depth - kEdgeGap - width, zone.width(), width);
    const VeltoColors colors = velto(this);
    QColor ink = withOpacity(colors.inkMuted, kRestOpacity);
    if (m_held)
        ink = withOpacity(colors.inkSoft, kHeldOpacity);
    else if (m_hovered)
        ink = withOpacity(colors.inkSoft, kHoverOpacity);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRoundedRect(thumb, width / 2, width / 2);
}

void OverlayScrollBar::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void OverlayScrollBar::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void OverlayScrollBar::mousePressEvent(QMouseEvent *event)
{
    // A press that does not grab the thumb goes to the base class and starts no drag.
    if (event->button() != Qt::LeftButton || !thumbRect().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_held = true;
    // Moves are measured from this point and value rather than from the previous event, so
    // rounding does not add up over a drag.
    m_grabAt = along(event->position().toPoint());
    m_grabValue = bar()->value();
    bar()->setSliderDown(true);
    // The hover state is unchanged; the call applies the width and repaints now that m_held is
    // set.
    setHovered(m_hovered);
    event->accept();
}

void OverlayScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_held) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    QScrollBar *scroll = bar();
    // Zero when the thumb fills the track, which leaves nothing to divide by.
    const int room = trackLength() - thumbLength();
    if (room > 0) {
        // Converts thumb pixels to scroll values: a range of 300 over 150 free pixels gives 2, so
        // a move of 10 scrolls by 20. setValue bounds the result, so a drag past the end stops
        // there.
        const double perPixel = static_cast<double>(scroll->maximum() - scroll->minimum()) / room;
        const int moved = along(event->position().toPoint()) - m_grabAt;
        scroll->setValue(m_grabValue + static_cast<int>(std::lround(moved * perPixel)));
    }
    event->accept();
}

void OverlayScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button leaves the drag going.
    if (!m_held || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Cleared before setHovered, which would otherwise keep the thumb wide.
    m_held = false;
    bar()->setSliderDown(false);
    // The pointer may have left the thumb during the drag, so hover is judged afresh from where it
    // is released.
    setHovered(thumbRect().contains(event->position().toPoint()));
    event->accept();
}

void OverlayScrollBar::wheelEvent(QWheelEvent *event)
{
    // The wheel over the bar turns the area, as over its content.
    if (!m_area.isNull())
        QCoreApplication::sendEvent(m_area->viewport(), event);
}

} // namespace velto
