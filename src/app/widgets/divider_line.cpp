#include "divider_line.h"

#include "theme/theme_scope.h"

#include <QPainter>

namespace velto {

DividerLine::DividerLine(Qt::Orientation orientation, QWidget *parent) : QWidget(parent)
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
}

void DividerLine::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), themeOf(this)->dividerColor);
}

} // namespace velto
