#pragma once

#include "icon.h"

#include <QWidget>

namespace velto {

// An icon in the accent colour on a square of the soft accent with rounded corners, as rows of
// settings lead with.
class IconTile : public QWidget
{
public:
    IconTile(Icon icon, int side, int iconSize, double radius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Icon m_icon;
    int m_iconSize;
    double m_radius;
};

} // namespace velto
