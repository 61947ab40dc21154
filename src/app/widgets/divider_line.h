#pragma once

#include <QWidget>

namespace velto {

// A one-pixel line in the theme's divider colour over the page background, across (horizontal) or
// down (vertical).
class DividerLine : public QWidget
{
    Q_OBJECT

public:
    explicit DividerLine(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
