#include "column_width.h"

#include <QWidgetItem>

namespace velto::test {

int minimumWidthInColumn(QWidget *widget)
{
    return QWidgetItem(widget).minimumSize().width();
}

} // namespace velto::test
