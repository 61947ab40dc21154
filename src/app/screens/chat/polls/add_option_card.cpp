/*
 * Draws the whole card by hand in one paint pass: the dashed outline, the press states, then the
 * icon and the two texts over them. The label lives in the button's own text, set in the
 * constructor, while the limit at the right is drawn as a fixed string.
 */
#include "add_option_card.h"

#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kHeight = 46;
constexpr double kRadius = 14;
constexpr double kLine = 1.4;
// Dashes 5 px long, one every 9 px, in units of the pen's width.
constexpr double kDash = 5 / kLine;
// The 4 px gap completes the 9 px period. Dash patterns count in pen widths, so both lengths are
// divided by kLine and the dashes keep their pixel size if the line width changes.
constexpr double kGap = 4 / kLine;
constexpr int kSide = 14;
constexpr int kIcon = 20;
} // namespace

AddOptionCard::AddOptionCard(QWidget *parent) : Pressable(parent)
{
    setObjectName(u"poll-add-option"_s);
    setText(u"선택지 추가"_s);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The width is only a starting point, since the size policy lets the card expand; the height is
// fixed.
QSize AddOptionCard::sizeHint() const
{
    return {200, kHeight};
}

void AddOptionCard::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const VeltoColors &colors = theme->velto;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset moves the line inwards from the widget's edge, where more of its outer
    // half would be cut off.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    QPen dashed(colors.outline, kLine);
    dashed.setDashPattern({kDash, kGap});
    painter.strokePath(shape, dashed);
    paintStates(painter, shape, colors.accent);

    QRectF icon(kSide, (height() - kIcon) / 2.0, kIcon, kIcon);
    paintIcon(painter, Icon::add, icon, colors.accent);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(colors.accent);
    // The text begins 6 px after the icon, at 14 + 20 + 6 = 40 px. Both texts share this box, one
    // aligned to each end.
    const QRectF textBox = rect().adjusted(kSide + kIcon + 6, 0, -kSide, 0);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, text());
    // Back to the regular font, so that only the label is bold.
    painter.setFont(font());
    painter.setPen(colors.inkMuted);
    painter.drawText(textBox, Qt::AlignRight | Qt::AlignVCenter, u"최대 6개"_s);
}

} // namespace velto
