#pragma once

#include "picker_area.h"

namespace velto {

// The bar of the colour wheel: every hue from left to right at full saturation and value. Picking
// keeps saturation, value and alpha; the right end is 359.9, so both ends are the same red.
class HueBar final : public PickerArea
{
    Q_OBJECT

public:
    static constexpr int barHeight = 28;
    static constexpr double maxHue = 359.9;

    explicit HueBar(QWidget *parent = nullptr);

    // The left edge of the 28 px ring that marks the hue, in the bar's pixels.
    [[nodiscard]] double thumbLeft() const { return placeOf(color()).x() - barHeight / 2.0; }

protected:
    [[nodiscard]] HsvColor colorAt(QPointF place) const override;
    [[nodiscard]] QPointF placeOf(const HsvColor &color) const override;
    [[nodiscard]] QPointF step() const override { return {width() / maxHue, 0}; }
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
