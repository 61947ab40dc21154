#pragma once

#include "widgets/motion/animated.h"

#include <QColor>
#include <QSizeF>
#include <QWidget>

#include <array>

class QPainter;

namespace velto {

class IconView;

// What a full ring shows: nothing more, a check in its middle, or a check badge at its corner.
enum class RingDoneMark { none, center, badge };

// What the ring painter draws with.
struct RingPaint {
    QColor track;
    std::array<QColor, 3> gradient; // clockwise from the top, the first closing the circle
    double value = 0;               // 0 to 1 of the way round
    double inset = 0;
    double strokeWidth = 0;
};

// Paints the ring on a canvas of the given size: the track all round, then the arc from the top
// clockwise over `value` of the circle in the gradient. A stroke as wide as the canvas leaves
// nothing to draw.
void paintProgressRing(QPainter &painter, QSizeF canvas, const RingPaint &ring);

// How much of a day's entries are done, as a ring that fills clockwise from the top; a full ring
// can show a check. The drawn value glides to each new progress, from 0 when first shown. With a
// badge the widget keeps 4 pixels around the ring box for it. Over a photo the track is drawn in the
// solid colour it shows on the photo label halo, which a ring placed there stands on with its marks
// (standingOnPhotoHalo).
class ProgressRing : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds glide{700};
    static constexpr int badgeOverhang = 4;

    ProgressRing(double size, RingDoneMark doneMark, double progress, double strokeWidth, double inset = 0,
                 QWidget *parent = nullptr);

    void setProgress(double progress);
    [[nodiscard]] double progress() const { return m_progress; }
    // Full is judged before the progress is brought into 0 to 1: 1.3 is full too.
    [[nodiscard]] bool isFull() const { return m_progress >= 1; }
    // The value drawn now.
    [[nodiscard]] double drawnValue() const { return m_value.value(); }
    // The ring's own square within the widget.
    [[nodiscard]] QRectF ringBox() const;
    // The ink of its halo over a photo: its track's.
    [[nodiscard]] QColor haloInk() const;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void placeMarks();

    double m_size;
    RingDoneMark m_doneMark;
    double m_progress;
    double m_strokeWidth;
    double m_inset;
    bool m_shown = false;
    Animated<double> m_value;
    IconView *m_check = nullptr;
    QWidget *m_badge = nullptr;
};

} // namespace velto
