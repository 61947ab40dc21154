#include "pressable_area.h"

#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

PressableArea::PressableArea(QWidget *parent) : Pressable(parent)
{
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

void PressableArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRect(QRectF(rect()));
    paintStates(painter, shape, themeOf(this)->colorScheme.onSurface);
}

} // namespace velto
