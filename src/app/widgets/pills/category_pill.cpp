/*
 * Draws a filter chip and measures it from the same pieces: padding, optional dot, label and
 * optional count. The setters store an input and call restyle(), which gives the animated style a
 * new target, refreshes the accessible name and tooltip, and asks for layout and paint. Painting
 * takes its colours from the animated values, whereas fonts and sizes follow the current state at
 * once. The width left beside the other pieces decides how much of the label is shown.
 */
#include "category_pill.h"

#include "theme/theme_scope.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kPadding = 13;
constexpr double kRadius = 18;
constexpr double kBorder = 1.5;
constexpr double kDot = 9;
constexpr double kDotGap = 7;
constexpr double kCountGap = 6;
constexpr double kLabelSize = 13.5;
constexpr double kCountSize = 11.5;
} // namespace

CategoryPill::CategoryPill(const QString &label, std::optional<QColor> color, bool isAll, bool selected,
                           std::optional<int> count, QWidget *parent)
    : Pressable(parent), m_color(std::move(color)), m_isAll(isAll), m_count(count),
      m_style(CategoryPillStyle{}, glide, QEasingCurve::OutQuad, this),
      m_dot(m_color.value_or(Qt::transparent), glide, QEasingCurve::OutQuad, this)
{
    setCheckable(true);
    setChecked(selected);
    setText(label);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Jumping first lets the pill appear in its final colours; the restyle() after it then aims at
    // the style already shown and adds the name, tooltip and geometry.
    m_style.jumpTo(resolvedStyle());
    restyle();
}

void CategoryPill::setLabel(const QString &label)
{
    if (label == text())
        return;
    setText(label);
    restyle();
}

void CategoryPill::setColor(const std::optional<QColor> &color)
{
    if (color == m_color)
        return;
    m_color = color;
    // Without a colour the dot keeps its old target, which does not show because paintEvent()
    // skips the dot altogether.
    if (color)
        m_dot.setTarget(*color);
    restyle();
}

void CategoryPill::setSelected(bool selected)
{
    if (selected == isChecked())
        return;
    setChecked(selected);
    restyle();
}

void CategoryPill::setCount(const std::optional<int> &count)
{
    if (count == m_count)
        return;
    m_count = count;
    restyle();
}

CategoryPillStyle CategoryPill::resolvedStyle() const
{
    return CategoryPillStyle::resolve(*themeOf(this), m_color, m_isAll, isChecked());
}

void CategoryPill::setShrinkable(bool shrinkable)
{
    m_shrinkable = shrinkable;
    // Preferred lets a layout go below the size hint, down to minimumSizeHint(); Fixed holds the
    // width at the hint.
    setSizePolicy(shrinkable ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
}

void CategoryPill::restyle()
{
    m_style.setTarget(resolvedStyle());
    setAccessibleName(m_count ? text() + u' ' + QString::number(*m_count) + u"개"_s : text());
    showWholeLabelWhenCut();
    updateGeometry();
    update();
}

void CategoryPill::showWholeLabelWhenCut()
{
    // Judged by the width the pill has now, so resizeEvent() repeats this when a layout gives it
    // another.
    setToolTip(shownLabel() == text() ? QString() : text());
}

void CategoryPill::resizeEvent(QResizeEvent *event)
{
    Pressable::resizeEvent(event);
    showWholeLabelWhenCut();
}

void CategoryPill::changeEvent(QEvent *event)
{
    Pressable::changeEvent(event);
    // A new look is drawn at once; only the pill's own changes glide.
    if (event->type() == QEvent::PaletteChange)
        m_style.jumpTo(resolvedStyle());
}

QFont CategoryPill::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.bodyMedium;
    style.size = kLabelSize;
    // The weight changes the label's measured width, so a change of selection needs the new
    // geometry that restyle() asks for.
    style.weight = isChecked() ? QFont::Bold : QFont::Medium;
    return theme->font(style);
}

QFont CategoryPill::countFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.bodySmall;
    style.size = kCountSize;
    style.weight = QFont::DemiBold;
    return theme->font(style);
}

QString CategoryPill::countText() const
{
    return m_count ? QString::number(*m_count) : QString();
}

double CategoryPill::widthBesideLabel() const
{
    // With a dot and no count this comes to 26 + 9 + 7 = 42 pixels.
    double width = 2 * kPadding;
    if (m_color)
        width += kDot + kDotGap;
    if (m_count)
        width += kCountGap + QFontMetricsF(countFont()).horizontalAdvance(countText());
    return width;
}

QString CategoryPill::shownLabel() const
{
    return QFontMetricsF(labelFont()).elidedText(text(), Qt::ElideRight, width() - widthBesideLabel());
}

QSize CategoryPill::sizeHint() const
{
    // Rounded up, because a width short by a fraction of a pixel would make shownLabel() cut a
    // label that should fit.
    return {qCeil(widthBesideLabel() + QFontMetricsF(labelFont()).horizontalAdvance(text())), tapHeight};
}

QSize CategoryPill::minimumSizeHint() const
{
    if (!m_shrinkable)
        return sizeHint();
    return {qCeil(widthBesideLabel() + QFontMetricsF(labelFont()).horizontalAdvance(u"…"_s)), tapHeight};
}

QRectF CategoryPill::pillRect() const
{
    // At the hinted height, (44 - 36) / 2 leaves 4 pixels of tap area above and below the pill.
    return {0, (height() - pillHeight) / 2.0, double(width()), double(pillHeight)};
}

void CategoryPill::paintEvent(QPaintEvent *)
{
    const CategoryPillStyle style = m_style.value();
    const QRectF pill = pillRect();
    QPainterPath shape;
    shape.addRoundedRect(pill, kRadius, kRadius);

    QPainter painter(this);
    painter.setOpacity(enabledOpacity());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, style.background);
    paintStates(painter, shape, style.foreground);
    // A pen straddles its path, so the outline is drawn 0.75 further in with a radius of 17.25,
    // and its outer edge meets the edge of the fill.
    const double inset = kBorder / 2;
    painter.setPen(QPen(style.border, kBorder));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(pill.adjusted(inset, inset, -inset, -inset), kRadius - inset, kRadius - inset);

    double x = kPadding;
    const double middle = pill.center().y();
    if (m_color) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_dot.value());
        painter.drawEllipse(QRectF(x, middle - kDot / 2, kDot, kDot));
        x += kDot + kDotGap;
    }
    const QFont label = labelFont();
    painter.setFont(label);
    painter.setPen(style.foreground);
    const QString shown = shownLabel();
    const double labelWidth = QFontMetricsF(label).horizontalAdvance(shown);
    // The extra pixel leaves room for rounding, as drawText() clips to its rectangle.
    painter.drawText(QRectF(x, pill.top(), labelWidth + 1, pill.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    if (m_count) {
        // The count follows the label as drawn, whole or cut, so its gap stays the same in a
        // narrowed pill.
        x += labelWidth + kCountGap;
        painter.setFont(countFont());
        painter.setPen(style.countColor);
        painter.drawText(QRectF(x, pill.top(), width() - x, pill.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         countText());
    }
}

} // namespace velto
