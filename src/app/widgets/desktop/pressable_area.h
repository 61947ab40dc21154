#pragma once

#include "pressable.h"

namespace velto {

// A pressable rectangle with nothing of its own to draw, such as a list row: only the pointer's
// and the keyboard's states over the whole of it, in the ink of the surface. Unlike a button it
// takes the width its list gives, narrower than its content (whose texts are cut) if need be, and
// a content whose texts wrap makes it as high as they wrap to at that width.
class PressableArea : public Pressable
{
    Q_OBJECT

public:
    explicit PressableArea(QWidget *parent = nullptr);

protected:
    // A new layout or content asks for its size again.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // A button's fixed height, its one-line size hint, would cut the last lines of wrapped texts:
    // an area whose layout's height follows its width takes the height it asks for instead.
    void followWrappedContent();
};

} // namespace velto
