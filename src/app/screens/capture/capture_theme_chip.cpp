/*
 * Paints a checkable chip with a dot and a name, whose font weight, fill and border follow
 * m_selected. The constructor and setData keep the checked state in step with that member, since
 * the painting does not read the checked state itself. sizeHint and paintEvent both use nameFont,
 * so the width asked for matches the text drawn.
 */
#include "capture_theme_chip.h"

#include "theme/text_look.h"
#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
constexpr double kRadius = 18;
constexpr int kDot = 18;
constexpr int kDotGap = 7;
constexpr int kPadding = 12;
constexpr int kHeight = 40;
constexpr double kSelectedBorder = 1.8;
constexpr double kNoneRing = 1.4;
} // namespace

CaptureThemeChip::CaptureThemeChip(const QString &name, std::optional<QColor> color, bool selected, QWidget *parent)
    : Pressable(parent), m_color(color), m_selected(selected)
{
    setText(name);
    setAccessibleName(name);
    setCheckable(true);
    setChecked(selected);
}

void CaptureThemeChip::setData(const QString &name, std::optional<QColor> color, bool selected)
{
    setText(name);
    setAccessibleName(name);
    setChecked(selected);
    m_color = color;
    m_selected = selected;
    // The name is heavier when selected, so a selection alone changes the width and the layout has
    // to ask again. The members are set before this because sizeHint depends on them.
    updateGeometry();
    update();
}

QFont CaptureThemeChip::nameFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QFont font = theme->font(theme->textTheme.bodyMedium);
    font.setPixelSize(13);
    font.setWeight(m_selected ? QFont::ExtraBold : QFont::DemiBold);
    return font;
}

QSize CaptureThemeChip::sizeHint() const
{
    // Rounded up so that the last letter is not cut: a name 30.2 wide counts as 31, which makes
    // the chip 2 * 12 + 18 + 7 + 31 = 80 wide.
    const int name = qCeil(QFontMetricsF(nameFont()).horizontalAdvance(text()));
    return {2 * kPadding + kDot + kDotGap + name, kHeight};
}

void CaptureThemeChip::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const VeltoColors &colors = theme->velto;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor own = m_color.value_or(colors.accent);
    // A pen is centred on its path, so half the border, 0.9, is kept free on each side. The
    // unselected chip has the same inset, and its shape does not jump when chosen.
    const double inset = kSelectedBorder / 2;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRadius, kRadius);
    painter.fillPath(shape, m_selected ? colors.accentSoft : colors.chipFill);
    const QColor ink = m_selected ? theme->colorScheme.onSurface : colors.inkSoft;
    paintStates(painter, shape, ink);
    if (m_selected) {
        painter.setPen(QPen(own, kSelectedBorder));
        painter.drawPath(shape);
    }
    // At a height of 40 the dot starts 11 down; the name then begins at 12 + 18 + 7 = 37.
    const QRectF dot(kPadding, (height() - kDot) / 2.0, kDot, kDot);
    if (m_color) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*m_color);
        painter.drawEllipse(dot);
    } else {
        painter.setPen(QPen(colors.outline, kNoneRing));
        painter.setBrush(Qt::NoBrush);
        // Pulled in by half the pen, so the ring's outer edge measures 18 like a filled dot.
        painter.drawEllipse(dot.adjusted(kNoneRing / 2, kNoneRing / 2, -kNoneRing / 2, -kNoneRing / 2));
    }
    painter.setFont(nameFont());
    painter.setPen(ink);
    painter.drawText(QRectF(dot.right() + kDotGap, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace velto
