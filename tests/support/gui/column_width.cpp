#include "column_width.h"

#include <QVBoxLayout>
#include <QWidget>

namespace velto::test {

int minimumWidthInColumn(QWidget *widget)
{
    // A layout counts no window and nothing hidden, so the widget stands in a column for the while.
    QWidget *const parent = widget->parentWidget();
    const bool hidden = widget->isHidden();
    QWidget column;
    auto *box = new QVBoxLayout(&column);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(widget);
    widget->setVisible(true);
    const int width = column.minimumSizeHint().width();
    box->removeWidget(widget);
    widget->setParent(parent);
    widget->setHidden(hidden);
    return width;
}

} // namespace velto::test
