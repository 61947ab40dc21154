/*
 * Paints one character on a filled disc, both coloured from the theme that applies at the moment
 * of painting. The character is worked out once, from the name given at construction.
 */
#include "initial_disc.h"

#include "theme/theme_scope.h"
#include "widgets/people/friend_avatar.h"

#include <QPainter>

namespace velto {

InitialDisc::InitialDisc(const QString &name, QWidget *parent) : QWidget(parent), m_sign(avatarSign(name))
{
    setFixedSize(size, size);
    setAccessibleName(name);
}

void InitialDisc::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.velto.chipFill);
    painter.drawEllipse(QRectF(rect()));
    QFont font = theme.baseFont();
    // The letter scales with the disc: 42 * 0.4 = 16.8, rounded to 17 px.
    font.setPixelSize(qRound(size * 0.4));
    font.setWeight(QFont::ExtraBold);
    painter.setFont(font);
    painter.setPen(theme.velto.inkSoft);
    painter.drawText(rect(), Qt::AlignCenter, m_sign);
}

} // namespace velto
