#include "day_disc.h"

#include "theme/theme_scope.h"
#include "theme/velto_text.h"
#include "widgets/photo/photo_label.h"

#include <QPainter>

namespace velto {

DayDisc::DayDisc(QString number, QWidget *parent) : QWidget(parent), m_number(std::move(number)) {}

std::optional<QColor> DayDisc::haloInk() const
{
    // A solid disc is a mark of its own; a tint leaves it to the number.
    if (m_look.fill && m_look.fill->alpha() == 255)
        return m_look.fill;
    return std::nullopt;
}

void DayDisc::setNumber(const QString &number)
{
    if (number == m_number)
        return;
    m_number = number;
    update();
}

void DayDisc::setLook(const DayDiscLook &look)
{
    m_look = look;
    update();
}

void DayDisc::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_look.fill) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*m_look.fill);
        painter.drawEllipse(QRectF(rect()));
    }
    if (m_number.isEmpty())
        return;
    const QFont font =
        veltoText(this, m_look.ink, m_look.fontSize, {.fontWeight = m_look.weight}).toFont(themeOf(this)->textScale);
    // Whether it lies over a photo is learnt as it paints, so the halo follows a picture that comes or goes.
    paintLabel(painter, *this, QRectF(rect()), Qt::AlignCenter, m_number, font, m_look.ink, m_look.shadows,
               m_look.fill);
}

} // namespace velto
