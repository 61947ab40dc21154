/*
 * Draws one choice that glides between unchosen and chosen. A single number, `selection()`, runs
 * from 0 to 1 and drives the card's opacity, the ink, how much of the icon and label shows and, in
 * the content width, the segment's own width. Each step of the transition repaints the segment and
 * emits `selectionStepped`, so that an owner drawing around it can follow. `contentWidth()` is
 * used for both sizing and painting, which keeps the content centred throughout the glide.
 */
#include "segment.h"

#include "theme/theme_scope.h"
#include "widgets/desktop/accessible_role.h"
#include "widgets/icons/icon.h"
#include "widgets/motion/lerp.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace velto {

Segment::Segment(const SegmentedLook &look, const SegmentChoice &choice, bool chosen, QWidget *parent)
    : Pressable(parent), m_look(look), m_icon(choice.icon),
      m_selection(chosen ? 1.0 : 0.0, look.glide, look.curve, this)
{
    setObjectName(choice.key);
    setText(choice.label);
    if (!choice.accessibleName.isEmpty())
        setAccessibleName(choice.accessibleName);
    // A label that hides while unchosen is there to read on hovering.
    if (look.shows == SegmentedLook::Shows::iconAlone)
        setToolTip(choice.label);
    setAccessibleRole(this, QAccessible::RadioButton);
    setCheckable(true);
    setChecked(chosen);
    const bool content = look.width == SegmentedLook::Width::content;
    setSizePolicy(content ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&m_selection.transition(), &Transition::stepped, this, [this, content] {
        // The width follows the selection here, so the layout must be told at each step. In a
        // shared track the hint stays the same.
        if (content)
            updateGeometry();
        update();
        Q_EMIT selectionStepped();
    });
}

void Segment::setChosen(bool chosen)
{
    // A click leaves the checked state alone, as `nextCheckState()` is empty, so it is set here
    // together with the look.
    setChecked(chosen);
    if (m_selection.setTarget(chosen ? 1.0 : 0.0) && m_look.width == SegmentedLook::Width::content)
        updateGeometry();
}

void Segment::setDot(const QColor &color)
{
    if (color == m_dot)
        return;
    m_dot = color;
    update();
}

QRectF Segment::cardBox() const
{
    const double inset = m_look.cardInset;
    return QRectF(rect()).adjusted(inset, inset, -inset, -inset);
}

QFont Segment::labelFont(bool chosen) const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.labelLarge;
    style.weight = chosen ? m_look.chosenWeight : m_look.weight;
    if (m_look.labelSize)
        style.size = m_look.labelSize;
    return theme->font(style);
}

// An unchosen segment gives 0 in `labelAlone`, so the icon opens with the selection; `labelOnly`
// stays at 0, and the other looks at 1.
double Segment::iconShown(double selection) const
{
    if (m_look.shows == SegmentedLook::Shows::labelOnly)
        return 0;
    return m_look.shows == SegmentedLook::Shows::labelAlone ? selection : 1.0;
}

double Segment::labelShown(double selection) const
{
    return m_look.shows == SegmentedLook::Shows::iconAlone ? selection : 1.0;
}

double Segment::contentWidth(double selection, double label) const
{
    const double icon = iconShown(selection);
    const double shown = labelShown(selection);
    // The gap opens with the less visible of the two parts, so it takes no room when either is
    // hidden. With an icon of 18, a gap of 6 and a label of 50, `iconAlone` gives 18 at 0, 18 + 3
    // + 25 = 46 at 0.5 and 74 at 1.
    return m_look.icon * icon + m_look.iconGap * qMin(icon, shown) + label * shown;
}

double Segment::widthAt(double selection) const
{
    // Both ends are measured in the chosen weight. Otherwise the width would jump where painting
    // changes the font.
    const double label = QFontMetricsF(labelFont(true)).horizontalAdvance(text());
    const double unchosen = 2 * m_look.padding + contentWidth(0, label);
    const double chosen = 2 * m_look.chosenPadding + contentWidth(1, label);
    // Never narrower than it is high. In `iconAlone` with a label of 50 and the default paddings,
    // unchosen is 24 + 18 = 42, raised to 44, and chosen is 24 + 74 = 98.
    return qMax<double>(fixedHeight, lerp(unchosen, chosen, selection));
}

QSize Segment::sizeHint() const
{
    // Sharing the track, a segment asks for room to show itself chosen.
    const bool content = m_look.width == SegmentedLook::Width::content;
    return {qCeil(widthAt(content ? selection() : 1.0)), fixedHeight};
}

QSize Segment::minimumSizeHint() const
{
    // With content widths the hint is also the minimum, so a layout does not squeeze the segment
    // below what it shows.
    return m_look.width == SegmentedLook::Width::content ? sizeHint() : Pressable::minimumSizeHint();
}

void Segment::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const double s = selection();
    const QRectF box = cardBox();
    QPainterPath shape;
    shape.addRoundedRect(box, cornerRadius, cornerRadius);
    QPainter painter(this);
    painter.setOpacity(enabledOpacity());
    painter.setRenderHint(QPainter::Antialiasing);
    if (s > 0) {
        QColor card = theme->colorScheme.surface;
        card.setAlphaF(card.alphaF() * s);
        painter.fillPath(shape, card);
    }
    const QColor ink = lerp(m_look.ink.resolve(*theme), m_look.chosenInk.resolve(*theme), s);
    paintStates(painter, shape, ink);

    // The icon and the label centred together; a part shown only when chosen fades in as it opens.
    const QFont font = labelFont(s >= 0.5);
    const double label = QFontMetricsF(font).horizontalAdvance(text());
    const double icon = iconShown(s);
    const double shown = labelShown(s);
    const double left = box.center().x() - contentWidth(s, label) / 2;
    // `setOpacity` replaces the earlier value, so the disabled dimming is kept here and multiplied
    // into each part's own fade.
    const double opacity = painter.opacity();
    const QRectF iconBox(left, box.center().y() - m_look.icon / 2, m_look.icon, m_look.icon);
    if (m_look.shows == SegmentedLook::Shows::dotAndLabel) {
        // Ringed faintly, so that a dot of the card's own colour still shows.
        painter.setPen(QPen(withOpacity(theme->colorScheme.onSurface, 0.15), 1));
        painter.setBrush(m_dot);
        painter.drawEllipse(iconBox);
    } else if (icon > 0) {
        painter.setOpacity(opacity * icon);
        paintIcon(painter, m_icon, iconBox, ink);
    }
    if (shown > 0) {
        // The same sum as in `contentWidth()`, without the label; the two must change together.
        const double labelLeft = left + m_look.icon * icon + m_look.iconGap * qMin(icon, shown);
        painter.setOpacity(opacity * shown);
        if (shown < 1)
            painter.setClipRect(QRectF(left + m_look.icon * icon, 0, width() - left - m_look.icon * icon, height()));
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(QRectF(labelLeft, box.top(), label + 1, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         text());
    }
}

} // namespace velto
