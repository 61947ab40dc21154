/*
 * Passes the content's height on to the layout around it: a change in the content raises a layout
 * request, which the filter answers by asking for new geometry, and the size hints then read the
 * content's layout afresh.
 */
#include "scroll_column.h"

#include "wanted_height.h"

#include <QEvent>
#include <QVBoxLayout>

namespace velto {

ScrollColumn::ScrollColumn(QWidget *parent) : ScrollPane(new QWidget, parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_column = new QVBoxLayout(widget());
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // No layout holds the content, so its growth would stop here unless passed on.
    widget()->installEventFilter(this);
}

bool ScrollColumn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    // The request is only watched here, not used up.
    return ScrollPane::eventFilter(watched, event);
}

QSize ScrollColumn::sizeHint() const
{
    return widget()->sizeHint();
}

int ScrollColumn::heightForWidth(int width) const
{
    return wantedTotalHeight(widget()->layout(), width);
}

} // namespace velto
