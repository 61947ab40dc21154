/*
 * Paints a line one pixel thick, fixed at construction, and looks its colour up in the theme on
 * each paint instead of storing it.
 */
#include "divider_line.h"

#include "theme/theme_scope.h"
#include "widgets/paint/color_math.h"

#include <QPainter>

namespace velto {

DividerLine::DividerLine(Qt::Orientation orientation, QWidget *parent) : DividerLine(orientation, Look{}, parent) {}

DividerLine::DividerLine(Qt::Orientation orientation, Look look, QWidget *parent)
    : QWidget(parent), m_orientation(orientation), m_look(look)
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
}

void DividerLine::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QColor color = m_look.color ? m_look.color->resolve(*theme) : theme->dividerColor;
    if (m_look.onPage)
        color = alphaBlend(color, theme->scaffoldBackground);
    // The indent is capped at the widget's length: with width 10 and an indent of 16 the left edge
    // lands on 10, which leaves an empty rectangle.
    QRect line = rect();
    if (m_orientation == Qt::Horizontal)
        line.setLeft(qMin(m_look.indent, width()));
    else
        line.setTop(qMin(m_look.indent, height()));
    QPainter(this).fillRect(line, color);
}

} // namespace velto
