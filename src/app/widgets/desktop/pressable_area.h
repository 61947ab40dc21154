#pragma once

#include "pressable.h"

namespace velto {

// A pressable rectangle with nothing of its own to draw, such as a list row: only the pointer's
// and the keyboard's states over the whole of it, in the ink of the surface. Unlike a button it
// takes the width its list gives, narrower than its content (whose texts are cut) if need be.
class PressableArea : public Pressable
{
    Q_OBJECT

public:
    explicit PressableArea(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
