/*
 * Draws a row of dots followed by a line of text on a rounded fill, at a fixed size. sizeHint()
 * and paintEvent() add up the same paddings and gaps separately, so a change to one needs the same
 * change in the other. The counts are set once in the constructor; a changed quota needs a new
 * pill.
 */
#include "capture_quota_pill.h"

#include "theme/text_look.h"
#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
// More than half the height of 32, so Qt limits it to 16 and the ends are half circles.
constexpr double kRadius = 20;
constexpr int kDot = 7;
constexpr int kDotGap = 4;
constexpr int kPaddingX = 12;
constexpr int kTextGap = 8;
constexpr int kHeight = 32;
constexpr TextLook kLabel{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 13, QFont::Bold};
} // namespace

// A negative limit becomes 0 and draws no dots. The remaining count is kept as given: below 1 it
// reads as used up, and above the limit it just fills every dot.
CaptureQuotaPill::CaptureQuotaPill(int remaining, int limit, QWidget *parent)
    : QWidget(parent), m_remaining(remaining), m_limit(qMax(0, limit))
{
    setObjectName(u"capture-quota"_s);
    setAccessibleName(label());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString CaptureQuotaPill::label() const
{
    return m_remaining < 1 ? u"내일 다시 쓸 수 있어요"_s : u"오늘 %1장 남음"_s.arg(m_remaining);
}

QFont CaptureQuotaPill::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    return theme->font(kLabel.styleIn(*theme));
}

QSize CaptureQuotaPill::sizeHint() const
{
    // Gaps lie only between dots: a limit of 3 gives 21 + 8 = 29, a limit of 0 gives 0.
    const int dots = m_limit * kDot + qMax(0, m_limit - 1) * kDotGap;
    const int text = qCeil(QFontMetricsF(labelFont()).horizontalAdvance(label()));
    return {2 * kPaddingX + dots + (m_limit > 0 ? kTextGap : 0) + text, kHeight};
}

void CaptureQuotaPill::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    const bool exhausted = m_remaining < 1;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(pill, exhausted ? colors.accentSoft : colors.chipFill);
    double x = kPaddingX;
    const double dotTop = (height() - kDot) / 2.0;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < m_limit; ++i) {
        painter.setBrush(i < m_remaining ? colors.accent : withOpacity(colors.inkMuted, 0.35));
        painter.drawEllipse(QRectF(x, dotTop, kDot, kDot));
        x += kDot + kDotGap;
    }
    // The loop has already added a dot gap after the last dot, so only the difference is missing:
    // with 3 dots x goes from 45 to 49, which is 12 + 29 + 8 as in sizeHint().
    if (m_limit > 0)
        x += kTextGap - kDotGap;
    painter.setFont(labelFont());
    painter.setPen(exhausted ? colors.accent : colors.inkSoft);
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, label());
}

} // namespace velto
