/*
 * Draws a pill with a sun and a label whose colours follow m_active. The flag changes through
 * setActive alone: a click does not flip it here, so the owner has to set the new state.
 */
#include "free_day_button.h"

#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kTapHeight = 44;
constexpr double kPillHeight = 38;
constexpr int kSide = 12;
constexpr int kIcon = 18;
constexpr int kGap = 6;
constexpr double kBorder = 1.5;
} // namespace

FreeDayButton::FreeDayButton(bool active, QWidget *parent) : Pressable(parent), m_active(active)
{
    setObjectName(u"picker-free-day"_s);
    setText(u"비는 날"_s);
}

void FreeDayButton::setActive(bool active)
{
    m_active = active;
    // A repaint is enough, since the size does not depend on the flag.
    update();
}

// Used for both measuring and painting, so the label is drawn in the font its width was computed
// with.
QFont FreeDayButton::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.labelLarge;
    style.weight = QFont::Bold;
    return theme->font(style);
}

QSize FreeDayButton::sizeHint() const
{
    // For a label 40 px wide this is 24 + 18 + 6 + 40 = 88, and paintEvent takes the same parts
    // off again, which leaves the label its 40.
    return {2 * kSide + kIcon + kGap + QFontMetrics(labelFont()).horizontalAdvance(text()), kTapHeight};
}

void FreeDayButton::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    const QColor ink = m_active ? colors.freeInk : colors.inkSoft;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill(0, (height() - kPillHeight) / 2, width(), kPillHeight);
    QPainterPath shape;
    shape.addRoundedRect(pill, kPillHeight / 2, kPillHeight / 2);
    painter.fillPath(shape, m_active ? colors.freeFill : colors.chipFill);
    if (m_active) {
        painter.setPen(QPen(colors.freeLine, kBorder));
        painter.drawPath(shape);
    }
    // Painted over the fill and under the icon and label, which stay on top of it.
    paintStates(painter, shape, ink);
    paintIcon(painter, Icon::sun, QRectF(kSide, (height() - kIcon) / 2.0, kIcon, kIcon), ink);
    painter.setFont(labelFont());
    painter.setPen(ink);
    painter.drawText(QRectF(kSide + kIcon + kGap, 0, width() - kSide * 2 - kIcon - kGap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace velto
