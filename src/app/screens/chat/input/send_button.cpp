/*
 * Paints a round button whose colours come from setColors, or from the theme where one is unset.
 * The enabled state uses fill and ink as they are, while the disabled state derives both anew at
 * paint time.
 */
#include "send_button.h"

#include "models/friend.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"
#include "widgets/paint/color_math.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kIconSize = 22;
constexpr double kDisabledFill = 0.35;
constexpr double kDisabledInk = 0.70;
} // namespace

SendButton::SendButton(QWidget *parent) : Pressable(parent)
{
    setObjectName(u"chat-send"_s);
    setToolTip(u"보내기"_s);
    setAccessibleName(u"보내기"_s);
    setFixedSize(sizeHint());
}

void SendButton::setColors(const Colors &colors)
{
    // Unset colours compare equal to each other, so repeating the same set causes no repaint.
    if (colors == m_colors)
        return;
    m_colors = colors;
    update();
}

void SendButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QColor fill = m_colors.fill.value_or(theme->velto.accent);
    QColor ink = m_colors.ink.value_or(theme->colorScheme.onPrimary);
    if (!isEnabled()) {
        // The fill's own alpha is scaled: an opaque fill drops to 0.35, one at 0.5 to 0.175.
        fill.setAlphaF(fill.alphaF() * static_cast<float>(kDisabledFill));
        // The faded fill lets the bar show through, so the ink is chosen for the blend of the two.
        // The ink given by setColors is not used while disabled.
        ink = friendInk(alphaBlend(fill, m_colors.bar.value_or(theme->colorScheme.surface)));
        ink.setAlphaF(static_cast<float>(kDisabledInk));
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addEllipse(QRectF(rect()));
    painter.fillPath(shape, fill);
    paintStates(painter, shape, ink);
    QRectF box(0, 0, kIconSize, kIconSize);
    box.moveCenter(QRectF(rect()).center());
    paintIcon(painter, Icon::arrowUpward, box, ink);
}

} // namespace velto
