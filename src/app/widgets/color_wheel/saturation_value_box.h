#pragma once

#include "picker_area.h"

namespace velto {

// The square of the colour wheel: saturation grows to the right and value upwards, in the current
// hue. Picking keeps the hue and the alpha.
class SaturationValueBox final : public PickerArea
{
    Q_OBJECT

public:
    static constexpr int boxHeight = 180;

    explicit SaturationValueBox(QWidget *parent = nullptr);

    // Where the thumb's centre stands, in the box's pixels.
    [[nodiscard]] QPointF thumbCentre() const { return placeOf(color()); }

protected:
    [[nodiscard]] HsvColor colorAt(QPointF place) const override;
    [[nodiscard]] QPointF placeOf(const HsvColor &color) const override;
    [[nodiscard]] QPointF step() const override { return {width() / 100.0, height() / 100.0}; }
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
