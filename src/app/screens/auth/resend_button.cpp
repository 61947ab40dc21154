/*
 * Draws an outlined button in which a turning ring takes the place of the label while a mail is on
 * its way. setSending() stores the flag, switches the ring and asks for a repaint; paintEvent()
 * then picks the ring or the label from that flag.
 */
#include "resend_button.h"

#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/busy_ring.h"
#include "widgets/paint/outlined_box.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
constexpr int kHeight = 54;
constexpr TextLook kLabel{&AppTextTheme::labelLarge, &VeltoColors::accent, 16, QFont::Bold};
} // namespace

ResendButton::ResendButton(QWidget *parent) : Pressable(parent), m_ring(new BusyRing(this))
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ResendButton::setSending(bool sending)
{
    m_sending = sending;
    m_ring->setSpinning(sending);
    update();
}

QSize ResendButton::sizeHint() const
{
    return {200, kHeight};
}

void ResendButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QColor ink = theme->velto.accent;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = outlinedBoxPath(rect(), 16);
    painter.setPen(QPen(theme->velto.secondaryAccent, 1));
    painter.drawPath(shape);
    paintStates(painter, shape, ink);
    if (m_sending) {
        // The ring's box is moved so that its centre meets the button's. At 200 by 54 the centres
        // are (11, 11) and (100, 27), so the box starts at (89, 16).
        const QRectF box(QPointF(), QSizeF(22, 22));
        m_ring->paint(painter, box.translated(QRectF(rect()).center() - box.center()), ink, 2.4);
        return;
    }
    painter.setFont(theme->font(kLabel.styleIn(*theme)));
    painter.setPen(withOpacity(ink, enabledOpacity()));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace velto
