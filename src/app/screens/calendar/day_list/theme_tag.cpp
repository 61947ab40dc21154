/*
 * Draws a translucent pill and lets TextView put the name on top. One colour set through
 * setColor() serves both, in full for the name and at 18 % for the pill.
 */
#include "theme_tag.h"

#include "theme/app_theme.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kTagLook{&AppTextTheme::labelSmall, &VeltoColors::secondaryAccent, std::nullopt, QFont::Bold};
constexpr double kRadius = 10;

} // namespace

ThemeTag::ThemeTag(const QString &name, QWidget *parent) : TextView(name, kTagLook, parent)
{
    setObjectName(u"event-theme-tag"_s);
    setAlignment(Qt::AlignCenter);
    setContentsMargins(7, 2, 7, 2);
    setElided(true);
}

void ThemeTag::setColor(const QColor &color)
{
    m_fill = color;
    setInkColor(color);
}

void ThemeTag::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints: a widget takes only one
        // active QPainter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(m_fill, 0.18));
        painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    }
    TextView::paintEvent(event);
}

} // namespace velto
