#include "icon_button.h"

#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

IconButton::IconButton(Icon icon, const QString &tooltip, QWidget *parent)
    : IconButton(icon, tooltip, IconButtonLook(), parent)
{
}

IconButton::IconButton(Icon icon, const QString &tooltip, IconButtonLook look, QWidget *parent)
    : Pressable(parent), m_icon(icon), m_look(look)
{
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setFixedSize(sizeHint());
}

void IconButton::setIcon(Icon icon, const QString &tooltip)
{
    m_icon = icon;
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    update();
}

void IconButton::setInk(const QColor &ink)
{
    m_fixedInk = ink;
    update();
}

void IconButton::paintEvent(QPaintEvent *)
{
    const QColor ink = m_fixedInk.isValid() ? m_fixedInk : m_look.ink.resolve(*themeOf(this));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addEllipse(QRectF(rect()));
    paintStates(painter, shape, ink);
    // Centred in whatever size the button was finally given.
    QRectF box(0, 0, m_look.icon, m_look.icon);
    box.moveCenter(QRectF(rect()).center());
    painter.setOpacity(enabledOpacity());
    paintIcon(painter, m_icon, box, ink);
}

} // namespace velto
