#pragma once

#include "icon.h"
#include "theme/theme_color.h"

#include <QWidget>

namespace velto {

// An icon in the accent colour on a square of the soft accent with rounded corners, as rows of
// settings lead with.
class IconTile : public QWidget
{
public:
    // The square's fill and the icon's colour; the soft accent and the accent unless told.
    struct Look {
        ThemeColor fill = &VeltoColors::accentSoft;
        ThemeColor ink = &VeltoColors::accent;
    };

    IconTile(Icon icon, int side, int iconSize, double radius, QWidget *parent = nullptr);
    IconTile(Icon icon, int side, int iconSize, double radius, Look look, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Icon m_icon;
    int m_iconSize;
    double m_radius;
    Look m_look;
};

} // namespace velto
