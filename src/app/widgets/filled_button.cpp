#include "filled_button.h"

#include "theme/theme_scope.h"

#include <QFontMetrics>
#include <QPainter>

namespace velto {

namespace {
constexpr int kHeight = 40;
constexpr int kGlyph = 18;
constexpr int kPadding = 16;
constexpr int kGap = 8;
} // namespace

FilledButton::FilledButton(Glyph glyph, const QString &label, QWidget *parent) : QAbstractButton(parent), m_glyph(glyph)
{
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(label.isEmpty() ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QFont FilledButton::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    return theme->font(theme->textTheme.labelLarge);
}

QSize FilledButton::sizeHint() const
{
    if (text().isEmpty())
        return {kHeight, kHeight};
    const int label = QFontMetrics(labelFont()).horizontalAdvance(text());
    return {kPadding + kGlyph + kGap + label + kPadding, kHeight};
}

void FilledButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const ButtonColors &colors = theme->filledButton;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isDown() ? colors.background.darker(110) : colors.background);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
    if (text().isEmpty()) {
        const double inset = (width() - kGlyph) / 2.0;
        paintGlyph(painter, m_glyph, QRectF(inset, (height() - kGlyph) / 2.0, kGlyph, kGlyph), colors.foreground);
        return;
    }
    // Glyph and label centred together; the label is cut when the button is narrow.
    painter.setFont(labelFont());
    const int room = width() - 2 * kPadding - kGlyph - kGap;
    const QString label = painter.fontMetrics().elidedText(text(), Qt::ElideRight, qMax(0, room));
    const int content = kGlyph + kGap + painter.fontMetrics().horizontalAdvance(label);
    const double left = (width() - content) / 2.0;
    paintGlyph(painter, m_glyph, QRectF(left, (height() - kGlyph) / 2.0, kGlyph, kGlyph), colors.foreground);
    painter.setPen(colors.foreground);
    painter.drawText(QRectF(left + kGlyph + kGap, 0, width() - left - kGlyph - kGap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, label);
}

} // namespace velto
