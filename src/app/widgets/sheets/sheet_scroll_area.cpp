#include "sheet_scroll_area.h"

#include "widgets/wanted_height.h"

#include <QEvent>
#include <QScrollBar>

namespace velto {

SheetScrollArea::SheetScrollArea(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setWidget(content);
    content->setAutoFillBackground(false);
    content->installEventFilter(this);
}

QSize SheetScrollArea::sizeHint() const
{
    return widget()->sizeHint();
}

QSize SheetScrollArea::minimumSizeHint() const
{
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
    return QScrollArea::eventFilter(watched, event);
}

} // namespace velto
