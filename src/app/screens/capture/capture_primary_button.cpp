/*
 * Paints a filled rounded button whose lead (ring or icon), label and trailing view are centred as
 * one group. contentWidth() is the shared measure: sizeHint() asks for room from it, paintEvent()
 * starts the lead and label at the group's left edge, and placeTrailing() sets the trailing view
 * at its right edge. Lead and label are painted but the trailing view is a child widget, so
 * placeTrailing() has to run again when the width, the loading state or the view itself changes.
 */
#include "capture_primary_button.h"

#include "models/friend.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/auth/busy_ring.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace velto {

namespace {
constexpr int kHeight = 54;
constexpr double kRadius = 18;
constexpr TextLook kLabel{&AppTextTheme::labelLarge, &AppColorScheme::onPrimary, 16, QFont::ExtraBold};
constexpr double kRingSize = 18;
constexpr double kRingStroke = 2.4;
constexpr int kIconSize = 20;
constexpr int kGap = 8;
constexpr int kMinWidth = 200;
constexpr int kPadding = 28;
} // namespace

CapturePrimaryButton::CapturePrimaryButton(const QString &label, std::optional<Icon> icon, QWidget *parent)
    : Pressable(parent), m_icon(icon), m_ring(new BusyRing(this))
{
    setText(label);
    setMinimumHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CapturePrimaryButton::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    m_ring->setSpinning(loading);
    // The lead is 18 + 8 = 26 wide with the ring, 20 + 8 = 28 with an icon and 0 with neither, so
    // the group's right edge moves with the loading state.
    placeTrailing();
    update();
}

void CapturePrimaryButton::setTrailing(QWidget *trailing)
{
    m_trailing = trailing;
    trailing->setParent(this);
    // Clicks on the trailing view go to the button beneath it.
    trailing->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTrailing();
    // sizeHint() now counts the gap and the view's width, so the layout has to ask for it again.
    updateGeometry();
}

QFont CapturePrimaryButton::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    return theme->font(kLabel.styleIn(*theme));
}

double CapturePrimaryButton::leadWidth() const
{
    if (!hasLead())
        return 0;
    return (m_loading ? kRingSize : kIconSize) + kGap;
}

double CapturePrimaryButton::contentWidth() const
{
    const double trailing = m_trailing == nullptr ? 0 : kGap + m_trailing->sizeHint().width();
    return leadWidth() + QFontMetricsF(labelFont()).horizontalAdvance(text()) + trailing;
}

QSize CapturePrimaryButton::sizeHint() const
{
    // With an icon and a label 120 wide this is 28 + 120 + 56 = 204; a label 100 wide gives 184,
    // raised to 200.
    return {std::max(kMinWidth, int(std::ceil(contentWidth())) + 2 * kPadding), kHeight};
}

void CapturePrimaryButton::resizeEvent(QResizeEvent *)
{
    placeTrailing();
}

void CapturePrimaryButton::placeTrailing()
{
    if (m_trailing == nullptr)
        return;
    const QSize size = m_trailing->sizeHint();
    // A button 300 wide with 200 of content has its group from 50 to 250, so the view ends at 250.
    const double right = (width() + contentWidth()) / 2;
    m_trailing->setGeometry(qRound(right) - size.width(), (height() - size.height()) / 2, size.width(), size.height());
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
    // Painted over the fill but before the lead and label, so a state's tint does not cover the
    // ink.
    paintStates(painter, shape, ink);

    const QFont font = labelFont();
    const double labelWidth = QFontMetricsF(font).horizontalAdvance(text());
    double x = (width() - contentWidth()) / 2;
    if (hasLead()) {
        const double side = m_loading ? kRingSize : kIconSize;
        const QRectF box(x, (height() - side) / 2, side, side);
        if (m_loading)
            m_ring->paint(painter, box, ink, kRingStroke);
        else
            paintIcon(painter, *m_icon, box, ink);
        x += leadWidth();
    }
    painter.setFont(font);
    painter.setPen(ink);
    // The spare pixel keeps rounding from clipping the last letter.
    painter.drawText(QRectF(x, 0, labelWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace velto
