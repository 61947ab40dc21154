/*
 * Draws the button in one of three ways: label in full colour, label faded, or ring in full
 * colour. setBusy and setAvailable each keep their own flag, and updateEnabled derives Qt's
 * enabled state from both, so neither call undoes the other. While busy, the ring asks for the
 * repaints and paintEvent draws it through m_ring.
 */
#include "auth_primary_button.h"

#include "busy_ring.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kHeight = 54;
constexpr double kRadius = 16;
constexpr TextLook kLabel{&AppTextTheme::labelLarge, &AppColorScheme::onSecondary, 17, QFont::Bold};
constexpr double kRingSize = 22;
constexpr double kRingStroke = 2.4;
} // namespace

AuthPrimaryButton::AuthPrimaryButton(const QString &label, QWidget *parent)
    : Pressable(parent), m_ring(new BusyRing(this))
{
    setText(label);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AuthPrimaryButton::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    m_ring->setSpinning(busy);
    setAccessibleDescription(busy ? u"처리 중"_s : QString());
    updateEnabled();
    // Needed when the button was already disabled for being unavailable: setEnabled then changes
    // nothing, yet the face goes from faded to full with a ring.
    update();
}

void AuthPrimaryButton::setAvailable(bool available)
{
    m_available = available;
    updateEnabled();
}

void AuthPrimaryButton::updateEnabled()
{
    // A button made unavailable while busy stays disabled when the work ends.
    setEnabled(m_available && !m_busy);
}

QSize AuthPrimaryButton::sizeHint() const
{
    return {200, kHeight};
}

void AuthPrimaryButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    // Busy keeps the full colours: the button is working, not unavailable.
    const bool faded = !isEnabled() && !m_busy;
    const QColor fill = withOpacity(theme->velto.accent, faded ? 0.35 : 1.0);
    const QColor ink = withOpacity(theme->colorScheme.onSecondary, faded ? 0.8 : 1.0);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(shape, fill);
    paintStates(painter, shape, ink);
    if (m_busy) {
        const QRectF box(QPointF(), QSizeF(kRingSize, kRingSize));
        // Moves the 22 square's centre onto the button's: at 300 by 54 its corner goes from (0, 0)
        // to (139, 16).
        m_ring->paint(painter, box.translated(QRectF(rect()).center() - box.center()), ink, kRingStroke);
        return;
    }
    painter.setFont(theme->font(kLabel.styleIn(*theme)));
    painter.setPen(ink);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace velto
