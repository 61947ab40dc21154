#include "scroll_pane.h"

#include "overlay_scroll_bar.h"

namespace velto {

ScrollPane::ScrollPane(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    new OverlayScrollBar(this);
    if (content != nullptr) {
        setWidget(content);
        // setWidget fills the content's background; what stands behind shows through instead.
        content->setAutoFillBackground(false);
    }
}

void ScrollPane::setBarEndRoom(int top, int bottom)
{
    OverlayScrollBar::of(this)->setEndRoom(top, bottom);
}

} // namespace velto
