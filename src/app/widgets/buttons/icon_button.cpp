#include "icon_button.h"

#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

IconButton::IconButton(Icon icon, const QString &tooltip, QWidget *parent) : Pressable(parent), m_icon(icon)
{
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setFixedSize(sizeHint());
}

void IconButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addEllipse(QRectF(rect()));
    paintStates(painter, shape, theme->colorScheme.onSurface);
    QRectF box(0, 0, 24, 24);
    box.moveCenter(QRectF(rect()).center());
    paintIcon(painter, m_icon, box, theme->colorScheme.onSurface);
}

} // namespace velto
