/*
 * Paints a segment whose looks all follow one number, 0 when unselected and 1 when selected.
 * setSelected changes the checked state at once and sends the number towards its new target. Each
 * step of that transition asks for a repaint, in which paintEvent derives the card's opacity, the
 * ink and the label's weight from the current value.
 */
#include "visibility_segment.h"

#include "theme/theme_scope.h"
#include "widgets/motion/lerp.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace velto {

namespace {
constexpr int kMinimumHeight = 44;
constexpr double kIcon = 18;
constexpr double kLabelGap = 6;
constexpr double kPadding = 12;
} // namespace

VisibilitySegment::VisibilitySegment(Icon icon, const QString &label, bool selected, QWidget *parent)
    : Pressable(parent), m_icon(icon),
      m_selection(selected ? 1.0 : 0.0, std::chrono::milliseconds(120), QEasingCurve::OutQuad, this)
{
    setText(label);
    setCheckable(true);
    setChecked(selected);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without this the value would glide but the widget would not be redrawn along the way.
    connect(&m_selection.transition(), &Transition::stepped, this, qOverload<>(&QWidget::update));
}

void VisibilitySegment::setSelected(bool selected)
{
    setChecked(selected);
    m_selection.setTarget(selected ? 1.0 : 0.0);
}

QFont VisibilitySegment::labelFont(bool selected) const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.labelLarge;
    style.weight = selected ? QFont::ExtraBold : QFont::Medium;
    return theme->font(style);
}

QSize VisibilitySegment::sizeHint() const
{
    // Measured at the selected weight in both states, so that selecting does not change the hint.
    // A label of 60.2 gives 24 + 18 + 6 + 60.2 = 108.2, rounded up to 109.
    const double label = QFontMetricsF(labelFont(true)).horizontalAdvance(text());
    return {qCeil(2 * kPadding + kIcon + kLabelGap + label), kMinimumHeight};
}

void VisibilitySegment::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const double s = m_selection.value();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    QPainter painter(this);
    painter.setOpacity(enabledOpacity());
    painter.setRenderHint(QPainter::Antialiasing);
    QColor card = theme->colorScheme.surface;
    // Scales the surface's own alpha instead of replacing it, so a translucent surface keeps its
    // share; at 0 the card vanishes.
    card.setAlphaF(card.alphaF() * s);
    painter.fillPath(shape, card);
    const QColor ink = lerp(theme->velto.inkSoft, theme->velto.accent, s);
    paintStates(painter, shape, ink);

    // The weight does not glide: it jumps from Medium to ExtraBold halfway, at 0.5.
    const QFont font = labelFont(s >= 0.5);
    const double label = QFontMetricsF(font).horizontalAdvance(text());
    // Centres icon, gap and label as one group: at width 160 with a label of 60, left is (160 -
    // 84) / 2 = 38 and the text starts at 62.
    const double left = (width() - (kIcon + kLabelGap + label)) / 2;
    paintIcon(painter, m_icon, QRectF(left, (height() - kIcon) / 2, kIcon, kIcon), ink);
    painter.setFont(font);
    painter.setPen(ink);
    // The extra pixel leaves room for rounding, so that the label's end is not cut.
    painter.drawText(QRectF(left + kIcon + kLabelGap, 0, label + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
}

} // namespace velto
