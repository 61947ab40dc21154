/*
 * Chooses between height-for-width and the size hint for a widget, a layout item and a whole
 * layout; `width` has no effect where the height does not follow it.
 */
#include "wanted_height.h"

#include <QLayout>
#include <QWidget>

namespace velto {

int wantedHeight(const QWidget *widget, int width)
{
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
}

int wantedHeight(const QLayoutItem *item, int width)
{
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

int wantedTotalHeight(const QLayout *layout, int width)
{
    return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
}

} // namespace velto
