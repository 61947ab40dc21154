/*
 * Paints a button in the accent colour with a lead slot before the label that holds either the
 * busy ring or an icon. setLoading() starts or stops the ring and asks for a repaint; paintEvent()
 * then adds up lead, gap and label, centres the sum and draws from left to right.
 */
#include "capture_primary_button.h"

#include "models/friend.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/auth/busy_ring.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
constexpr int kHeight = 54;
constexpr double kRadius = 18;
constexpr TextLook kLabel{&AppTextTheme::labelLarge, &AppColorScheme::onPrimary, 16, QFont::ExtraBold};
constexpr double kRingSize = 18;
constexpr double kRingStroke = 2.4;
constexpr int kIconSize = 20;
constexpr int kGap = 8;
} // namespace

CapturePrimaryButton::CapturePrimaryButton(const QString &label, std::optional<Icon> icon, QWidget *parent)
    : Pressable(parent), m_icon(icon), m_ring(new BusyRing(this))
{
    setText(label);
    setMinimumHeight(kHeight);
    // Takes the width its layout has to spare, while the height stays at the hint's 54.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CapturePrimaryButton::setLoading(bool loading)
{
    // Setting the same value again leaves a spinning ring undisturbed.
    if (loading == m_loading)
        return;
    m_loading = loading;
    m_ring->setSpinning(loading);
    update();
}

QSize CapturePrimaryButton::sizeHint() const
{
    return {200, kHeight};
}

void CapturePrimaryButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QColor accent = theme->velto.accent;
    // Disabled: the theme's disabled look, the surface ink faded over a faint fill of it.
    const QColor shownFill = isEnabled() ? accent : withOpacity(theme->colorScheme.onSurface, 0.12);
    const QColor ink = isEnabled() ? friendInk(accent) : withOpacity(theme->colorScheme.onSurface, 0.38);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(shape, shownFill);
    paintStates(painter, shape, ink);

    // kLabel supplies just the font here; the text is drawn in `ink`, not in the look's own
    // colour.
    const QFont font = theme->font(kLabel.styleIn(*theme));
    const double labelWidth = QFontMetricsF(font).horizontalAdvance(text());
    const bool leading = m_loading || m_icon.has_value();
    const double leadWidth = m_loading ? kRingSize : kIconSize;
    // In a 200 px button an 80 px label with an icon makes 80 + 20 + 8 = 108, so the icon starts
    // at 46 and the label at 74. With the ring it is 106, 47 and 73.
    const double total = labelWidth + (leading ? leadWidth + kGap : 0);
    double x = (width() - total) / 2;
    if (leading) {
        const QRectF box(x, (height() - leadWidth) / 2, leadWidth, leadWidth);
        // The ring takes the icon's place while loading. Otherwise `leading` can only be true
        // because there is an icon, so it may be dereferenced.
        if (m_loading)
            m_ring->paint(painter, box, ink, kRingStroke);
        else
            paintIcon(painter, *m_icon, box, ink);
        x += leadWidth + kGap;
    }
    painter.setFont(font);
    painter.setPen(ink);
    // One pixel more than measured leaves room for rounding.
    painter.drawText(QRectF(x, 0, labelWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace velto
