#include "icon_button.h"

#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

IconButton::IconButton(Glyph glyph, const QString &tooltip, QWidget *parent) : Pressable(parent), m_glyph(glyph)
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
    paintGlyph(painter, m_glyph, QRectF(8, 8, 24, 24), theme->colorScheme.onSurface);
}

} // namespace velto
