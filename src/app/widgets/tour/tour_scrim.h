#pragma once

#include "widgets/motion/animated.h"

#include <QRectF>
#include <QWidget>

#include <optional>

namespace velto {

// The guided tour's dimming over the whole area, with a rounded hole and a ring around the control
// the tour points at, or, without a hole, dimmed all over. The hole glides from one control to the
// next.
class TourScrim : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds holeGlide{280};

    explicit TourScrim(QWidget *parent = nullptr);

    // Moves the hole there, gliding unless `glide` is false; none dims everything.
    void setHole(const std::optional<QRectF> &hole, bool glide);
    // Where the hole is going; none while there is none.
    [[nodiscard]] std::optional<QRectF> hole() const;
    // Where it is drawn now.
    [[nodiscard]] QRectF shownHole() const { return m_shown.value(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_hasHole = false;
    Animated<QRectF> m_shown;
};

} // namespace velto
