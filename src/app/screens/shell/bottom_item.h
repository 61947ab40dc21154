#pragma once

#include "nav_tab_button.h"

namespace velto {

// A tab in the bottom bar: its glyph above its label.
class BottomItem final : public NavTabButton
{
    Q_OBJECT

public:
    using NavTabButton::NavTabButton;

protected:
    void paintEvent(QPaintEvent *event) override;
    [[nodiscard]] QPoint badgePlace() const override { return overCorner(glyphBox()); }

private:
    [[nodiscard]] QRectF glyphBox() const;
    [[nodiscard]] QFont labelFont() const;
};

} // namespace velto
