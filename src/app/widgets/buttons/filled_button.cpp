/*
 * Paints a pill holding an icon and a label, or the icon alone when the text is empty. The size
 * hint and the painting build on the same constants and the same label font, so a change to one
 * must be matched in the other. The theme is looked up anew on each call, and no colour or font is
 * kept between paints.
 */
#include "filled_button.h"

#include "theme/theme_scope.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
constexpr int kHeight = 40;
constexpr int kIcon = 18;
constexpr int kPadding = 16;
constexpr int kGap = 8;
} // namespace

FilledButton::FilledButton(Icon icon, const QString &label, QWidget *parent) : Pressable(parent), m_icon(icon)
{
    setText(label);
    // The policy is settled once, from the label given here: a labelled button stretches sideways,
    // an icon alone keeps its hinted width.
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
    // A label 60 wide asks for 16 + 18 + 8 + 60 + 16 = 118 pixels.
    return {kPadding + kIcon + kGap + label + kPadding, kHeight};
}

void FilledButton::paintEvent(QPaintEvent *)
{
    // Held for the whole paint, since `colors` below is a reference into the theme.
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const ButtonColors &colors = theme->filledButton;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.fillPath(shape, colors.background);
    paintStates(painter, shape, colors.foreground);
    if (text().isEmpty()) {
        const double inset = (width() - kIcon) / 2.0;
        paintIcon(painter, m_icon, QRectF(inset, (height() - kIcon) / 2.0, kIcon, kIcon), colors.foreground);
        return;
    }
    // Icon and label centred together; the label is cut when the button is narrow.
    painter.setFont(labelFont());
    // What the label may take once the fixed parts are subtracted: 42 pixels in a button 100 wide.
    // Below a width of 58 this turns negative, so it is raised to 0 before eliding.
    const int room = width() - 2 * kPadding - kIcon - kGap;
    const QString label = painter.fontMetrics().elidedText(text(), Qt::ElideRight, qMax(0, room));
    const int content = kIcon + kGap + painter.fontMetrics().horizontalAdvance(label);
    const double left = (width() - content) / 2.0;
    paintIcon(painter, m_icon, QRectF(left, (height() - kIcon) / 2.0, kIcon, kIcon), colors.foreground);
    painter.setPen(colors.foreground);
    painter.drawText(QRectF(left + kIcon + kGap, 0, width() - left - kIcon - kGap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, label);
}

} // namespace velto
