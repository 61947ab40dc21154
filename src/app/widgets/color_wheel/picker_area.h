#pragma once

#include "models/hsv_color.h"

#include <QWidget>

namespace velto {

// What the square and the bar of the colour wheel share: the colour they show, a pointer that picks
// where it goes down and wherever it moves while held, arrow keys for the keyboard, and the focus
// ring. What a place means is up to each.
class PickerArea : public QWidget
{
    Q_OBJECT

public:
    static constexpr double cornerRadius = 14;

    explicit PickerArea(QWidget *parent = nullptr);

    void setColor(const HsvColor &color);
    [[nodiscard]] const HsvColor &color() const { return m_color; }

Q_SIGNALS:
    void picked(const velto::HsvColor &color);

protected:
    // The colour at a place in the area, the pointer's or one the arrow keys step to.
    [[nodiscard]] virtual HsvColor colorAt(QPointF place) const = 0;
    // Where the current colour stands in the area.
    [[nodiscard]] virtual QPointF placeOf(const HsvColor &color) const = 0;
    // One arrow key's step in the area's pixels.
    [[nodiscard]] virtual QPointF step() const = 0;

    // The focus ring along the area's rounded shape, when the keyboard put the focus here.
    void paintFocusRing(QPainter &painter) const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pick(QPointF place);

    HsvColor m_color;
};

} // namespace velto
