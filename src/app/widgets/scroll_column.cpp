#include "scroll_column.h"

#include "wanted_height.h"

#include <QEvent>
#include <QVBoxLayout>

namespace velto {

ScrollColumn::ScrollColumn(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    setWidget(content);
    // setWidget fills the content's background; the page or sheet behind shows through instead.
    content->setAutoFillBackground(false);
    // No layout holds the content, so its growth would stop here unless passed on.
    content->installEventFilter(this);
}

bool ScrollColumn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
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
