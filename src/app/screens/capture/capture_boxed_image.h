#pragma once

#include "models/capture_box.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace velto {

class CaptureMarkerBox;

// One held picture as large as its room allows, kept to its shape and set at the top centre, with
// a box over it for each event read there once its shape is known, and a close button while it
// may be removed. A picture that cannot be read shows a plain box, without markers.
class CaptureBoxedImage : public QWidget
{
    Q_OBJECT

public:
    struct Marker {
        // The event's position in the review's list; the box shows that plus one.
        int index = 0;
        CaptureBox box;
    };

    // `size` is the picture's pixel size, invalid while unknown; no `remove`: no close button.
    CaptureBoxedImage(QImage picture, QSize size, QList<Marker> markers, std::optional<int> highlight,
                      std::function<void(int)> markerTapped, std::function<void()> remove, QWidget *parent = nullptr);

    // The box the picture fills, in the widget's pixels, for the room it has now.
    [[nodiscard]] QRectF imageBox() const;
    // Only the frames change: the picture and what the pointer is over stay.
    void setHighlight(std::optional<int> highlight);

    [[nodiscard]] QSize sizeHint() const override { return {300, 300}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {120, 120}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QImage m_picture;
    // Width over height, none while unknown.
    std::optional<double> m_ratio;
    QList<Marker> m_markers;
    QList<CaptureMarkerBox *> m_boxes;
    QWidget *m_remove = nullptr;
};

// The box a picture of width-to-height `ratio` takes in `room`: as wide as the room where it is
// the taller, else as high, at the top centre; the whole room while the ratio is unknown.
[[nodiscard]] QRectF captureImageBox(const QRectF &room, std::optional<double> ratio);

} // namespace velto
