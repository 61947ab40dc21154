/*
 * Shows a picture with numbered boxes laid over it as child widgets. The constructor settles the
 * width-to-height ratio and, only if there is one, makes a box for each marker, so m_boxes is
 * either empty or matches m_markers index by index. Each resize works out the picture's rectangle
 * and moves the boxes and the close button to it; painting uses the same rectangle, which keeps
 * the boxes over what they mark.
 */
#include "capture_boxed_image.h"

#include "capture_marker_box.h"
#include "theme/theme_scope.h"
#include "widgets/photo/photo_close_button.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kRadius = 18;
constexpr int kRemoveSide = 28;
constexpr int kRemoveIcon = 16;
constexpr int kRemoveInset = 8;
// The room keeps clear of the widget's edges by a number's overlap, so a number standing out over
// the picture's edge is not cut.
constexpr int kEdge = CaptureMarkerBox::badgeOverlap;
} // namespace

QRectF captureImageBox(const QRectF &room, std::optional<double> ratio)
{
    if (!ratio || *ratio <= 0)
        return room;
    const double w = room.width();
    const double h = room.height();
    // Full height is tried first. In a room of 300 by 400, ratio 0.5 needs a width of 200, which
    // fits, and the box starts 50 from the left. Ratio 2 would need 800, so the width becomes 300
    // and the height 150.
    const QSizeF box = h * *ratio > w ? QSizeF(w, w / *ratio) : QSizeF(h * *ratio, h);
    return {QPointF(room.left() + (w - box.width()) / 2, room.top()), box};
}

CaptureBoxedImage::CaptureBoxedImage(QImage picture, QSize size, QList<Marker> markers, std::optional<int> highlight,
                                     std::function<void(int)> markerTapped, std::function<void()> remove,
                                     QWidget *parent)
    : QWidget(parent), m_picture(std::move(picture)), m_markers(std::move(markers))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The ratio comes from the given size, not from the image itself, and stays unset for an
    // unreadable image even when the size is known.
    if (size.isValid() && !size.isEmpty() && !m_picture.isNull())
        m_ratio = double(size.width()) / size.height();
    // Markers only once the picture's shape is known: otherwise they would miss what they mark.
    if (m_ratio) {
        for (const Marker &marker : std::as_const(m_markers)) {
            auto *box = new CaptureMarkerBox(marker.index + 1, highlight == marker.index, this);
            // The index is captured by value, since the loop's marker reference ends with the
            // loop.
            connect(box, &QAbstractButton::clicked, this, [markerTapped, index = marker.index] {
                if (markerTapped)
                    markerTapped(index);
            });
            m_boxes.append(box);
        }
    }
    // Tested before the callback is moved into the connection, which leaves `remove` unusable
    // afterwards.
    if (remove) {
        auto *button = new PhotoCloseButton(kRemoveSide, kRemoveIcon, u"캡처 1 빼기"_s, this);
        button->setObjectName(u"capture-remove-0"_s);
        connect(button, &QAbstractButton::clicked, this, [remove = std::move(remove)] { remove(); });
        m_remove = button;
    }
}

QRectF CaptureBoxedImage::imageBox() const
{
    return captureImageBox(QRectF(rect()).adjusted(kEdge, kEdge, -kEdge, 0), m_ratio);
}

void CaptureBoxedImage::setHighlight(std::optional<int> highlight)
{
    // An empty highlight equals no index, so it clears every box.
    for (qsizetype i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setHighlighted(highlight == m_markers[i].index);
}

void CaptureBoxedImage::resizeEvent(QResizeEvent *)
{
    place();
}

void CaptureBoxedImage::place()
{
    const QRectF image = imageBox();
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        const CaptureBox &box = m_markers[i].box;
        // Marker boxes are held as fractions of the picture. With the picture at left 50 and 200
        // wide, an x of 0.25 lands at 100, whatever the widget's size.
        m_boxes[i]->setFrame(QRectF(image.left() + box.x * image.width(), image.top() + box.y * image.height(),
                                    box.w * image.width(), box.h * image.height()));
    }
    if (m_remove != nullptr) {
        // With the picture's right edge at 300, the button starts at 300 - 28 - 8 = 264.
        m_remove->move(int(image.right()) - kRemoveSide - kRemoveInset, int(image.top()) + kRemoveInset);
        // Laid over the markers.
        m_remove->raise();
    }
}

void CaptureBoxedImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = imageBox();
    if (m_picture.isNull()) {
        QPainterPath plain;
        plain.addRoundedRect(box, kRadius, kRadius);
        painter.fillPath(plain, velto(this).paper);
        return;
    }
    // Stretched once its shape is known (the box already has it); fitted inside the box until then.
    const QRectF drawn =
        m_ratio ? box : captureImageBox(box, double(m_picture.width()) / std::max(1, m_picture.height()));
    QPainterPath shape;
    shape.addRoundedRect(drawn, kRadius, kRadius);
    // The clip gives the picture its rounded corners, as drawImage alone would fill the whole
    // rectangle.
    painter.setClipPath(shape);
    painter.drawImage(drawn, m_picture);
}

} // namespace velto
