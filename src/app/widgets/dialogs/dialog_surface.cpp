#include "dialog_surface.h"

#include "theme/theme_scope.h"

#include <QPainter>

namespace velto {

DialogSurface::DialogSurface(QWidget *parent) : QWidget(parent) {}

void DialogSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(themeOf(this)->colorScheme.surface);
    painter.drawRoundedRect(rect(), cornerRadius, cornerRadius);
}

} // namespace velto
