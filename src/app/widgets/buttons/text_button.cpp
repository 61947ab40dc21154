/*
 * Measures a label and its optional icon for the size hint, then measures them again at the real
 * width to paint them. Both passes take the font from labelFont() and the icon's share from
 * m_icon, so the size asked for and the drawing agree. Setters that change a measure call
 * updateGeometry() as well as update(); a new ink only repaints.
 */
#include "text_button.h"

#include "theme/theme_scope.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace velto {

namespace {
constexpr int kPadding = 12;
constexpr int kMinimum = 44;
constexpr int kIconGap = 6;
} // namespace

TextButton::TextButton(const QString &label, ThemeColor ink, QWidget *parent)
    : Pressable(parent), m_ink(ink), m_icon(kIconGap)
{
    setText(label);
    setMinimumSize(kMinimum, kMinimum);
}

void TextButton::setInk(ThemeColor ink)
{
    if (ink == m_ink)
        return;
    m_ink = ink;
    update();
}

void TextButton::setLeadingIcon(Icon icon, int size)
{
    m_icon.set(icon, size);
    updateGeometry();
    update();
}

void TextButton::setWeight(QFont::Weight weight)
{
    m_weight = weight;
    updateGeometry();
    update();
}

QFont TextButton::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.labelLarge;
    if (m_weight)
        style.weight = *m_weight;
    return theme->font(style);
}

QSize TextButton::sizeHint() const
{
    // Whole pixels up, so that the label is never cut at the size the button asks for.
    const QFontMetricsF metrics(labelFont());
    // A label 50.3 px wide counts as 51, to which the icon's width and 24 px of padding are added.
    const int label = qCeil(metrics.horizontalAdvance(text())) + m_icon.width();
    return QSize(label + 2 * kPadding, qCeil(metrics.height())).expandedTo(minimumSize());
}

void TextButton::paintEvent(QPaintEvent *)
{
    const QColor ink = m_ink.resolve(*themeOf(this));
    QPainter painter(this);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    // Painted before the label, which stays on top, and with the ink before it is faded.
    paintStates(painter, shape, ink);
    painter.setFont(labelFont());
    // The ink's own alpha is kept in the product: an ink at 0.5 shown at 0.38 comes to 0.19.
    const QColor shownInk = withOpacity(ink, enabledOpacity() * ink.alphaF());
    painter.setPen(shownInk);
    const int lead = m_icon.width();
    const QString shown = painter.fontMetrics().elidedText(text(), Qt::ElideRight, width() - 2 * kPadding - lead);
    if (!m_icon.isSet()) {
        painter.drawText(rect(), Qt::AlignCenter, shown);
        return;
    }
    // The icon and the label centred together.
    const int content = lead + painter.fontMetrics().horizontalAdvance(shown);
    // With a 22 px lead and a 54 px label in a 100 px button, the content is 76 and starts at 12.
    const double left = (width() - content) / 2.0;
    painter.setRenderHint(QPainter::Antialiasing);
    // paint() returns where the label begins.
    const double label = m_icon.paint(painter, left, height(), shownInk);
    painter.drawText(QRectF(label, 0, width() - label, height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

} // namespace velto
