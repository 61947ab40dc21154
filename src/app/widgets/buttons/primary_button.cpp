/*
 * Draws a filled button whose lead (ring or icon), label and trailing view are centred as one
 * block. `contentWidth()` is the shared measure: the size hint, the start of the painted content
 * and the place of the trailing view all come from it, so a new part must be counted there too.
 * Being enabled is derived from `m_available` and `m_busy` together, and painting checks `m_busy`
 * again to tell a working button from an unavailable one.
 */
#include "primary_button.h"

#include "busy_ring.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kHeight = 54;
constexpr double kRadius = 16;
constexpr TextLook kLabel{&AppTextTheme::labelLarge, &AppColorScheme::onSecondary, 17, QFont::Bold};
constexpr double kRingSize = 20;
constexpr double kRingStroke = 2.4;
constexpr int kIconSize = 20;
constexpr int kGap = 8;
constexpr int kMinWidth = 200;
constexpr int kPadding = 28;
constexpr double kFadedFill = 0.35;
constexpr double kFadedInk = 0.8;
} // namespace

PrimaryButton::PrimaryButton(const QString &label, std::optional<Icon> icon, QWidget *parent)
    : Pressable(parent), m_icon(icon), m_ring(new BusyRing(this))
{
    setText(label);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PrimaryButton::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    // Stored before the calls below, which all read it, directly or through `contentWidth()`.
    m_busy = busy;
    m_ring->setSpinning(busy);
    setAccessibleDescription(busy ? u"처리 중"_s : QString());
    updateEnabled();
    // Without an icon, the ring adds 20 + 8 = 28 to the content, which moves its right edge by 14.
    // With an icon nothing moves, as both are 20 wide.
    placeTrailing();
    update();
}

void PrimaryButton::setAvailable(bool available)
{
    m_available = available;
    updateEnabled();
}

void PrimaryButton::updateEnabled()
{
    // Both conditions must hold, so a button made available while busy stays disabled until the
    // work ends. Calling `setEnabled` elsewhere would be overwritten by the next change of either.
    setEnabled(m_available && !m_busy);
}

void PrimaryButton::setTrailing(QWidget *trailing)
{
    m_trailing = trailing;
    // The view becomes a child of the button, which then deletes it as Qt parents do. It must not
    // be null.
    trailing->setParent(this);
    // Presses on the view fall through to the button beneath.
    trailing->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTrailing();
    updateGeometry();
}

QFont PrimaryButton::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    return theme->font(kLabel.styleIn(*theme));
}

double PrimaryButton::leadWidth() const
{
    if (!hasLead())
        return 0;
    return (m_busy ? kRingSize : kIconSize) + kGap;
}

double PrimaryButton::contentWidth() const
{
    const double trailing = m_trailing == nullptr ? 0 : kGap + m_trailing->sizeHint().width();
    return leadWidth() + QFontMetricsF(labelFont()).horizontalAdvance(text()) + trailing;
}

QSize PrimaryButton::sizeHint() const
{
    // An icon and a label 100 wide make 128 + 56 = 184, raised to 200; a label 150 wide gives 234.
    return {std::max(kMinWidth, int(std::ceil(contentWidth())) + 2 * kPadding), kHeight};
}

void PrimaryButton::resizeEvent(QResizeEvent *)
{
    placeTrailing();
}

void PrimaryButton::placeTrailing()
{
    if (m_trailing == nullptr)
        return;
    const QSize size = m_trailing->sizeHint();
    // The right edge of the centred block. With a width of 300 and content of 160 it is 230, so a
    // view 16 wide starts at 214.
    const double right = (width() + contentWidth()) / 2;
    m_trailing->setGeometry(qRound(right) - size.width(), (height() - size.height()) / 2, size.width(), size.height());
}

void PrimaryButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    // A busy button is disabled too, but keeps its full colours.
    const bool faded = !isEnabled() && !m_busy;
    const QColor fill = withOpacity(theme->velto.accent, faded ? kFadedFill : 1.0);
    const QColor ink = withOpacity(theme->colorScheme.onSecondary, faded ? kFadedInk : 1.0);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(shape, fill);
    paintStates(painter, shape, ink);

    const QFont font = labelFont();
    const double labelWidth = QFontMetricsF(font).horizontalAdvance(text());
    double x = (width() - contentWidth()) / 2;
    if (hasLead()) {
        const double side = m_busy ? kRingSize : kIconSize;
        const QRectF box(x, (height() - side) / 2, side, side);
        if (m_busy)
            m_ring->paint(painter, box, ink, kRingStroke);
        else
            paintIcon(painter, *m_icon, box, ink);
        x += leadWidth();
    }
    painter.setFont(font);
    painter.setPen(ink);
    // The spare pixel keeps rounding from clipping the end of the label.
    painter.drawText(QRectF(x, 0, labelWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace velto
