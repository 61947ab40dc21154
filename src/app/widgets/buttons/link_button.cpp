/*
 * Shows text, with an optional icon before it, as a pressable link. `labelFont()` serves both the
 * size hint and the painting, and `m_icon.width()` already includes the gap, so the two agree on
 * how wide the content is. The padding enters the size hint alone; painting centres the content in
 * the whole width.
 */
#include "link_button.h"

#include "theme/theme_scope.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace velto {

namespace {
constexpr int kIconGap = 8;
} // namespace

LinkButton::LinkButton(const QString &label, TextLook look, bool underlined, QWidget *parent)
    : Pressable(parent), m_look(look), m_underlined(underlined), m_padding(4, 0, 4, 0), m_icon(kIconGap)
{
    setText(label);
}

void LinkButton::setPadding(QMargins padding)
{
    m_padding = padding;
    // The padding changes the hint, so the layout has to ask for it again.
    updateGeometry();
}

void LinkButton::setLeadingIcon(Icon icon, int size)
{
    m_icon.set(icon, size);
    updateGeometry();
    update();
}

QFont LinkButton::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QFont font = theme->font(m_look.styleIn(*theme));
    font.setUnderline(m_underlined);
    return font;
}

QSize LinkButton::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    const QSize label(qCeil(metrics.horizontalAdvance(text())) + m_icon.width(),
                      qMax(qCeil(metrics.height()), m_icon.height()));
    // Fractions are rounded up first so the text is not cut: 50.3 of text becomes 51, and the
    // default padding makes it 59. A minimum size set by the caller then acts as a floor.
    return label.grownBy(m_padding).expandedTo(minimumSize());
}

void LinkButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QColor ink = m_look.colorIn(*theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    paintStates(painter, shape, ink);
    // The ink's own alpha is multiplied in, so a translucent ink stays translucent when enabled
    // and fades further when disabled.
    const QColor shown = withOpacity(ink, enabledOpacity() * ink.alphaF());
    painter.setFont(labelFont());
    const double label = QFontMetricsF(painter.font()).horizontalAdvance(text());
    const double lead = m_icon.width();
    QRectF line((width() - label - lead) / 2, 0, label + lead, height());
    // Moves the left edge alone, leaving a rectangle as wide as the label. Without an icon the
    // edge stays where it was.
    line.setLeft(m_icon.paint(painter, line.left(), height(), shown));
    painter.setPen(shown);
    painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace velto
