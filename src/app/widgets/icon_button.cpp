/*
 * Paints an icon over a round tint that appears on hover or press, with clicks left to
 * `QAbstractButton`.
 */
#include "icon_button.h"

#include "theme/theme_scope.h"

#include <QPainter>

namespace velto {

IconButton::IconButton(Icon icon, const QString &tooltip, QWidget *parent) : QAbstractButton(parent), m_icon(icon)
{
    setToolTip(tooltip);
    // The button shows no text, so screen readers need the name from here.
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void IconButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A key press can lower the button without the pointer over it.
    if (underMouse() || isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(theme->colorScheme.onSurface, isDown() ? 0.12 : 0.08));
        painter.drawEllipse(rect());
    }
    paintIcon(painter, m_icon, QRectF(8, 8, 24, 24), theme->colorScheme.onSurface);
}

} // namespace velto
