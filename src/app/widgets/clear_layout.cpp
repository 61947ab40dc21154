/*
 * Takes items off the front until takeAt() returns null; a taken item belongs to the caller, so it
 * is deleted here.
 */
#include "clear_layout.h"

#include <QLayout>
#include <QWidget>

namespace velto {

void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        if (QLayout *inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}

} // namespace velto
