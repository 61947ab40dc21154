#include "icon_view.h"

#include "theme/theme_scope.h"

#include <QPainter>

namespace velto {

IconView::IconView(Icon icon, int size, Color color, QWidget *parent)
    : QWidget(parent), m_icon(icon), m_color(std::move(color))
{
    setFixedSize(size, size);
}

void IconView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintIcon(painter, m_icon, rect(), m_color(*themeOf(this)));
}

} // namespace velto
