#include "icon_button.h"

#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
constexpr int kIcon = 24;
} // namespace

IconButton::IconButton(Icon icon, const QString &tooltip, QWidget *parent) : Pressable(parent), m_icon(icon)
{
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setFixedSize(sizeHint());
}

void IconButton::setInk(const QColor &ink)
{
    m_ink = ink;
    update();
}

void IconButton::showIcon(Icon icon)
{
    m_icon = icon;
    update();
}

void IconButton::paintEvent(QPaintEvent *)
{
    const QColor ink = m_ink.isValid() ? m_ink : themeOf(this)->colorScheme.onSurface;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addEllipse(QRectF(rect()));
    paintStates(painter, shape, ink);
    paintIcon(painter, m_icon, QRectF((width() - kIcon) / 2.0, (height() - kIcon) / 2.0, kIcon, kIcon), ink);
}

} // namespace velto
