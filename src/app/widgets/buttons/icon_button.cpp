/*
 * Draws an optional disc, the press states and a centred icon, in colours resolved from the theme
 * at each paint. The look passed at construction fixes the button's size, while the icon, the tip
 * and the ink override can change later. Painting takes its colour from `ink()`, so callers asking
 * for the ink get the one on screen.
 */
#include "icon_button.h"

#include "models/friend.h"
#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

IconButton::IconButton(Icon icon, const QString &tooltip, QWidget *parent) : IconButton(icon, tooltip, Look{}, parent)
{
}

IconButton::IconButton(Icon icon, const QString &tooltip, Look look, QWidget *parent)
    : Pressable(parent), m_icon(icon), m_look(std::move(look))
{
    setTip(tooltip);
    // Reads `m_look`, which the initialiser list has already filled. The size is not taken from
    // the look again after this.
    setFixedSize(sizeHint());
}

void IconButton::setIcon(Icon icon)
{
    m_icon = icon;
    update();
}

void IconButton::setTip(const QString &tooltip)
{
    setToolTip(tooltip);
    setAccessibleName(tooltip);
}

void IconButton::setInkColor(const std::optional<QColor> &color)
{
    m_look.inkColor = color;
    update();
}

QColor IconButton::ink() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const std::optional<QColor> fill = m_look.fill ? std::optional(m_look.fill->resolve(*theme)) : std::nullopt;
    // The first that applies wins: the explicit colour, then the ink derived from the fill, then
    // the look's theme ink. `inkOnFill` has no effect without a fill.
    return m_look.inkColor.value_or(m_look.inkOnFill && fill ? friendInk(*fill) : m_look.ink.resolve(*theme));
}

void IconButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const std::optional<QColor> fill = m_look.fill ? std::optional(m_look.fill->resolve(*theme)) : std::nullopt;
    const QColor ink = this->ink();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before anything is drawn, so the disc, the states and the icon all dim together.
    painter.setOpacity(enabledOpacity());
    QPainterPath shape;
    shape.addEllipse(QRectF(rect()));
    if (fill)
        painter.fillPath(shape, *fill);
    paintStates(painter, shape, ink);
    // Centred in whatever size the button was finally given.
    QRectF box(0, 0, m_look.iconSize, m_look.iconSize);
    // A 24-pixel icon in a 40-pixel button starts 8 pixels in.
    box.moveCenter(QRectF(rect()).center());
    paintIcon(painter, m_icon, box, ink);
}

} // namespace velto
