/*
 * Measures and paints a rounded pill whose font weight, colours and icon follow the checked state.
 * A click leaves that state alone, because nextCheckState() is empty; the owner changes it through
 * setChosen(), which also renews the object name and the size. sizeHint() and paintEvent() share
 * labelFont() and shownIcon(), so the room asked for matches what is drawn.
 */
#include "soft_pill.h"

#include "theme/theme_scope.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kPadding = 14;
constexpr double kOffIconSize = 16;
constexpr double kOnIconSize = 14;
constexpr double kIconGap = 4;
} // namespace

SoftPill::SoftPill(const QString &label, Look look, QWidget *parent) : Pressable(parent), m_look(look)
{
    setText(label);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SoftPill::setChosen(bool chosen)
{
    if (chosen == isChecked())
        return;
    // The state must change first, since rekey() and the size both read it. The size can change
    // because the chosen pill has a bold label and may have another icon.
    setChecked(chosen);
    rekey();
    updateGeometry();
    update();
}

void SoftPill::setKeyStem(const QString &stem)
{
    m_keyStem = stem;
    rekey();
}

void SoftPill::rekey()
{
    // Without a stem the object name is left as the owner set it.
    if (!m_keyStem.isEmpty())
        setObjectName(m_keyStem + (isChecked() ? u"-on"_s : u"-off"_s));
}

QFont SoftPill::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.labelLarge;
    style.weight = isChecked() ? QFont::Bold : QFont::Medium;
    return theme->font(style);
}

std::optional<Icon> SoftPill::shownIcon() const
{
    return isChecked() ? m_look.onIcon : m_look.offIcon;
}

QSize SoftPill::sizeHint() const
{
    double width = 2 * kPadding + QFontMetricsF(labelFont()).horizontalAdvance(text());
    if (shownIcon())
        width += (isChecked() ? kOnIconSize : kOffIconSize) + kIconGap;
    // The pill is at least as wide as it is high, so a very short label gives a circle. With the
    // default look the height is 34 + 2 * 5 = 44.
    return {qCeil(qMax<double>(width, m_look.pillHeight)) + 2 * m_look.sideMargin,
            m_look.pillHeight + 2 * m_look.tapMargin};
}

QSize SoftPill::minimumSizeHint() const
{
    return {m_look.pillHeight + 2 * m_look.sideMargin, sizeHint().height()};
}

void SoftPill::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const bool chosen = isChecked();
    const QColor ink = chosen ? theme->velto.accent : theme->velto.inkSoft;
    const QRectF pill =
        QRectF(rect()).adjusted(m_look.sideMargin, m_look.tapMargin, -m_look.sideMargin, -m_look.tapMargin);
    QPainterPath shape;
    shape.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(enabledOpacity());
    painter.fillPath(shape, chosen ? theme->velto.accentSoft : theme->velto.chipFill);
    paintStates(painter, shape, ink);

    const QFont font = labelFont();
    const double textWidth = QFontMetricsF(font).horizontalAdvance(text());
    const std::optional<Icon> icon = shownIcon();
    const double iconSize = chosen ? kOnIconSize : kOffIconSize;
    const double content = textWidth + (icon ? iconSize + kIconGap : 0);
    // Centres the label and icon together, but never starts left of the padding when they are too
    // wide.
    double x = pill.center().x() - qMin(content, pill.width() - 2 * kPadding) / 2;
    const auto iconBox = [&](double left) {
        return QRectF(left, pill.center().y() - iconSize / 2, iconSize, iconSize);
    };
    if (icon && !chosen) {
        paintIcon(painter, *icon, iconBox(x), ink);
        x += iconSize + kIconGap;
    }
    // For a chosen pill 100 wide with a 90 wide label and an icon, x is 50 - 72 / 2 = 14 and the
    // room is 100 - 14 - 14 - 18 = 54. The label is cut to 54 and the icon runs from 72 to 86,
    // just inside the padding.
    const double room = qMax(0.0, pill.right() - kPadding - x - (icon && chosen ? iconSize + kIconGap : 0));
    const QRectF textBox(x, pill.top(), qMin(textWidth, room), pill.height());
    painter.setFont(font);
    painter.setPen(ink);
    // The extra half pixel keeps rounding from cutting a label that fits exactly.
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(font).elidedText(text(), Qt::ElideRight, textBox.width() + 0.5));
    if (icon && chosen)
        paintIcon(painter, *icon, iconBox(textBox.right() + kIconGap), ink);
}

} // namespace velto
