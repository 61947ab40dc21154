#pragma once

#include "nav_tab_button.h"

namespace velto {

// A tab in the side bar: its glyph and label, or in the collapsed bar a 48 × 44 box with the
// glyph alone and the label as its tooltip.
class SidebarItem final : public NavTabButton
{
    Q_OBJECT

public:
    SidebarItem(NavTab tab, bool compact, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    [[nodiscard]] QPoint badgePlace() const override;

private:
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] QRectF glyphBox() const;

    bool m_compact;
};

} // namespace velto
