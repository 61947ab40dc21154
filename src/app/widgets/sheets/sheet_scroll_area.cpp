/*
 * Reports the size its content wants as its own, and turns the content's layout requests into a
 * geometry update, so that the layout around it measures again.
 */
#include "sheet_scroll_area.h"

#include "widgets/wanted_height.h"

#include <QEvent>

namespace velto {

SheetScrollArea::SheetScrollArea(QWidget *content, QWidget *parent) : ScrollPane(content, parent)
{
    content->installEventFilter(this);
}

QSize SheetScrollArea::sizeHint() const
{
    return widget()->sizeHint();
}

QSize SheetScrollArea::minimumSizeHint() const
{
    // A minimum height of 0 lets the layout squeeze it below its content's height.
    return {widget()->minimumSizeHint().width(), 0};
}

int SheetScrollArea::heightForWidth(int width) const
{
    return wantedHeight(widget(), width);
}

bool SheetScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return ScrollPane::eventFilter(watched, event);
}

} // namespace velto
