/*
 * Draws a tooltip as a frameless window as large as its text and padding. The constructor sets the
 * size from the same font and wrap width that painting uses, so the lines break alike in both.
 */
#include "tool_tip_bubble.h"

#include "theme/theme_scope.h"
#include "widgets/paint/paragraph.h"

#include <QPainter>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kPaddingX = 8;
constexpr int kPaddingY = 4;
constexpr double kRadius = 4;
// A long text, the whole of a cut title say, wraps at this width.
constexpr int kMaxTextWidth = 320;
} // namespace

ToolTipBubble::ToolTipBubble(const QString &text, QWidget *owner)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_text(text), m_owner(owner)
{
    setObjectName(u"tool-tip"_s);
    // Without this the corners outside the rounded box would be filled with the window's
    // background.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The window in use stays active, so a tip brought up by the keyboard's focus does not take
    // that focus away.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // close() also deletes the bubble, so its holder must not keep a plain pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(sizeHint());
}

QFont ToolTipBubble::textFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(m_owner);
    return theme->font(theme->textTheme.bodySmall);
}

QSize ToolTipBubble::sizeHint() const
{
    Paragraph text(m_text, textFont(), std::nullopt);
    const QSizeF size = text.layout(kMaxTextWidth);
    // Rounded up so that no part of a pixel is lost: a text of 100.2 by 16 gives 117 by 24.
    return {qCeil(size.width()) + 2 * kPaddingX, qCeil(size.height()) + 2 * kPaddingY};
}

void ToolTipBubble::paintEvent(QPaintEvent *)
{
    // The item's theme: the bubble is a window of its own, under no theme.
    const std::shared_ptr<const AppTheme> theme = themeOf(m_owner);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme->colorScheme.onSurface);
    painter.drawRoundedRect(rect(), kRadius, kRadius);
    Paragraph text(m_text, textFont(), std::nullopt);
    text.layout(kMaxTextWidth);
    text.draw(painter, QRectF(rect()).adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY),
              Qt::AlignLeft | Qt::AlignVCenter, theme->colorScheme.surface);
}

} // namespace velto
