/*
 * Paints one icon over the whole of a fixed square, in the colour set for it or else in the
 * theme's, which is looked up anew at each paint.
 */
#include "icon_view.h"

#include "theme/theme_scope.h"

#include <QPainter>

namespace velto {

IconView::IconView(Icon icon, int size, ThemeColor color, QWidget *parent)
    : QWidget(parent), m_icon(icon), m_color(color)
{
    setFixedSize(size, size);
}

void IconView::setInkColor(const std::optional<QColor> &color)
{
    m_ink = color;
    update();
}

QColor IconView::inkColor() const
{
    return m_ink.value_or(m_color.resolve(*themeOf(this)));
}

void IconView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintIcon(painter, m_icon, rect(), inkColor());
}

} // namespace velto
