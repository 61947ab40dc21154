#include "divider_line.h"

#include "theme/theme_scope.h"
#include "widgets/paint/color_math.h"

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
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    // Opaque: a translucent fill down a tall line sets Qt's fill threads going on the first frame.
    QPainter(this).fillRect(rect(), alphaBlend(theme->dividerColor, theme->scaffoldBackground));
}

} // namespace velto
