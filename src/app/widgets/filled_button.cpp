/*
 * Measures and paints a button in one of two layouts, chosen by whether its text is empty.
 * sizeHint and paintEvent share the same constants and labelFont, so a button at its hinted width
 * has just the room its label was measured at.
 */
#include "filled_button.h"

#include "theme/theme_scope.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
constexpr int kHeight = 40;
constexpr int kGlyph = 18;
constexpr int kPadding = 16;
constexpr int kGap = 8;
} // namespace

FilledButton::FilledButton(Glyph glyph, const QString &label, QWidget *parent) : Pressable(parent), m_glyph(glyph)
{
    setText(label);
    // With a label the button stretches along its row; without one it keeps to its hint, so that
    // the disc stays round.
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
    // A label 50 pixels wide gives 16 + 18 + 8 + 50 + 16 = 108.
    return {kPadding + kGlyph + kGap + label + kPadding, kHeight};
}

void FilledButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const ButtonColors &colors = theme->filledButton;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    // A radius of half the height makes both ends semicircles: at height 40 the box is 39 high and
    // the radius 19.5.
    shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.fillPath(shape, colors.background);
    // Over the fill, but before the glyph and the label, which therefore stay on top.
    paintStates(painter, shape, colors.foreground);
    if (text().isEmpty()) {
        const double inset = (width() - kGlyph) / 2.0;
        paintGlyph(painter, m_glyph, QRectF(inset, (height() - kGlyph) / 2.0, kGlyph, kGlyph), colors.foreground);
        return;
    }
    // Glyph and label centred together; the label is cut when the button is narrow.
    painter.setFont(labelFont());
    // Negative on a very narrow button, -8 at width 50, hence the floor of 0 when the label is
    // cut.
    const int room = width() - 2 * kPadding - kGlyph - kGap;
    const QString label = painter.fontMetrics().elidedText(text(), Qt::ElideRight, qMax(0, room));
    // Measured on the cut label, as that is what gets centred. At width 200 a 50-pixel label gives
    // content 76 and left 62.
    const int content = kGlyph + kGap + painter.fontMetrics().horizontalAdvance(label);
    const double left = (width() - content) / 2.0;
    paintGlyph(painter, m_glyph, QRectF(left, (height() - kGlyph) / 2.0, kGlyph, kGlyph), colors.foreground);
    painter.setPen(colors.foreground);
    painter.drawText(QRectF(left + kGlyph + kGap, 0, width() - left - kGlyph - kGap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, label);
}

} // namespace velto
