/*
 * Draws a checkable button that widens from an icon to an icon with its label. One animated number
 * from 0 to 1 drives the width, the card's opacity, the ink and the label's fade, so they move
 * together. Each step of it asks the layout for a new width and then tells listeners through
 * selectionStepped.
 */
#include "day_mode_segment.h"

#include "theme/theme_scope.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace velto {

namespace {
constexpr int kMinimum = 44;
constexpr double kPaddingSelected = 12;
constexpr double kPadding = 10;
constexpr double kIcon = 20;
constexpr double kLabelGap = 5;
} // namespace

DayModeSegment::DayModeSegment(Icon icon, const QString &label, const QString &accessibleLabel, bool selected,
                               QWidget *parent)
    : Pressable(parent), m_icon(icon),
      m_selection(selected ? 1.0 : 0.0, std::chrono::milliseconds(160), QEasingCurve::OutQuad, this)
{
    setText(label);
    setAccessibleName(accessibleLabel);
    setToolTip(label);
    setCheckable(true);
    setChecked(selected);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // sizeHint depends on the animated value, so the layout has to ask again at each step or the
    // segment would keep its old width.
    connect(&m_selection.transition(), &Transition::stepped, this, [this] {
        updateGeometry();
        Q_EMIT selectionStepped();
    });
}

void DayModeSegment::setSelected(bool selected)
{
    setChecked(selected);
    if (m_selection.setTarget(selected ? 1.0 : 0.0))
        updateGeometry();
}

QFont DayModeSegment::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.labelLarge;
    style.weight = QFont::ExtraBold;
    // Both widthAt and paintEvent measure with this font, so the room reserved matches the text
    // drawn.
    return theme->font(style);
}

double DayModeSegment::widthAt(double selection) const
{
    const double plain = 2 * kPadding + kIcon;
    const double selected =
        2 * kPaddingSelected + kIcon + kLabelGap + QFontMetricsF(labelFont()).horizontalAdvance(text());
    // With a label 30 wide the ends are 40 and 79, so halfway gives 59.5, which sizeHint rounds up
    // to 60. Near 0 the minimum wins: the segment stays at 44 until the blend passes it.
    return qMax<double>(kMinimum, plain + (selected - plain) * selection);
}

QSize DayModeSegment::sizeHint() const
{
    return {qCeil(widthAt(selection())), kMinimum};
}

void DayModeSegment::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const double s = selection();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    QPainter painter(this);
    painter.setOpacity(enabledOpacity());
    painter.setRenderHint(QPainter::Antialiasing);
    QColor card = theme->cardColor;
    // Scales the card's own alpha, so an unselected segment shows no card.
    card.setAlphaF(card.alphaF() * s);
    painter.fillPath(shape, card);
    const QColor ink = lerp(theme->velto.inkMuted, theme->velto.accent, s);
    paintStates(painter, shape, ink);

    const QFont font = labelFont();
    const double label = QFontMetricsF(font).horizontalAdvance(text());
    // The icon and the label centred together; the label fades in as the segment opens.
    const double content = kIcon + (kLabelGap + label) * s;
    const double left = (width() - content) / 2;
    paintIcon(painter, m_icon, QRectF(left, (height() - kIcon) / 2, kIcon, kIcon), ink);
    if (s > 0) {
        painter.save();
        // Multiplied rather than set, to keep the opacity from enabledOpacity.
        painter.setOpacity(painter.opacity() * s);
        painter.setFont(font);
        painter.setPen(ink);
        // The label is drawn at full length while the segment is still opening. With a label 30
        // wide at halfway, it would run from 36.25 to 66.25 in a width of 60, so the clip cuts it
        // at the edge.
        painter.setClipRect(QRectF(left + kIcon, 0, width() - left - kIcon, height()));
        painter.drawText(QRectF(left + kIcon + kLabelGap, 0, label + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         text());
        painter.restore();
    }
}

} // namespace velto
