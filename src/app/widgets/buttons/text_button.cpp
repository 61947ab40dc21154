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
} // namespace

TextButton::TextButton(const QString &label, ThemeColor ink, QWidget *parent) : Pressable(parent), m_ink(ink)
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

QFont TextButton::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    return theme->font(theme->textTheme.labelLarge);
}

QSize TextButton::sizeHint() const
{
    // Whole pixels up, so that the label is never cut at the size the button asks for.
    const QFontMetricsF metrics(labelFont());
    const int label = qCeil(metrics.horizontalAdvance(text()));
    return QSize(label + 2 * kPadding, qCeil(metrics.height())).expandedTo(minimumSize());
}

void TextButton::paintEvent(QPaintEvent *)
{
    const QColor ink = m_ink.resolve(*themeOf(this));
    QPainter painter(this);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    paintStates(painter, shape, ink);
    painter.setFont(labelFont());
    painter.setPen(withOpacity(ink, enabledOpacity() * ink.alphaF()));
    const QString shown = painter.fontMetrics().elidedText(text(), Qt::ElideRight, width() - 2 * kPadding);
    painter.drawText(rect(), Qt::AlignCenter, shown);
}

} // namespace velto
