/*
 * Lays the text out with the same font and line height in sizeHint() and in paintEvent(), so that
 * the lines fit the size asked for. Fill, border and corners are worked out by lookFor() and glide
 * through m_look, while the text, its font and its colour come straight from m_spec and change at
 * once. A resize of the window leads through eventFilter() to a new size hint.
 */
#include "chat_text_bubble.h"

#include "theme/theme_scope.h"
#include "widgets/gestures/long_press.h"
#include "widgets/paint/paragraph.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

namespace velto {

namespace {
constexpr double kPaddingX = 14;
constexpr double kPaddingY = 10;
constexpr double kRadius = 18;
constexpr double kTail = 4;
constexpr double kLineHeight = 1.35;
constexpr double kWindowShare = 0.68;
} // namespace

ChatBubbleLook lerp(const ChatBubbleLook &from, const ChatBubbleLook &to, double t)
{
    // From 18 to 4, a corner is at 11 halfway.
    const auto radius = [t](double a, double b) { return lerp(a, b, t); };
    return {.fill = lerp(from.fill, to.fill, t),
            .border = lerp(from.border, to.border, t),
            .corners = {.topLeft = radius(from.corners.topLeft, to.corners.topLeft),
                        .topRight = radius(from.corners.topRight, to.corners.topRight),
                        .bottomRight = radius(from.corners.bottomRight, to.corners.bottomRight),
                        .bottomLeft = radius(from.corners.bottomLeft, to.corners.bottomLeft)}};
}

ChatTextBubble::ChatTextBubble(ChatTextBubbleSpec spec, QWidget *parent)
    : QWidget(parent), m_spec(std::move(spec)), m_look(ChatBubbleLook{}, glide, QEasingCurve::OutQuad, this)
{
    // The layout neither stretches nor squeezes the bubble; it gets the size of its hint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(m_spec.text);
    // Jumps, so that a new bubble does not glide in from the empty look m_look was built with.
    m_look.jumpTo(lookFor(m_spec));
    connect(new LongPress(this), &LongPress::pressed, this, &ChatTextBubble::longPressed);
}

ChatBubbleLook ChatTextBubble::lookFor(const ChatTextBubbleSpec &spec) const
{
    const QColor line = withOpacity(themeOf(this)->colorScheme.onSurface, 0.08);
    // Without a border the line keeps its colour at opacity 0, so switching the border fades it
    // rather than changing its hue.
    return {.fill = spec.background,
            .border = spec.bordered ? line : withOpacity(line, 0),
            .corners = {.topLeft = kRadius,
                        .topRight = kRadius,
                        .bottomRight = spec.mine ? kTail : kRadius,
                        .bottomLeft = spec.mine ? kRadius : kTail}};
}

void ChatTextBubble::setSpec(const ChatTextBubbleSpec &spec)
{
    // An equal spec causes no new layout or repaint.
    if (spec == m_spec)
        return;
    // Compared before m_spec is overwritten. Colours, border and side do not affect the size.
    const bool resized = spec.text != m_spec.text || spec.italic != m_spec.italic || spec.maxWidth != m_spec.maxWidth;
    m_spec = spec;
    setAccessibleName(spec.text);
    m_look.setTarget(lookFor(spec));
    if (resized)
        updateGeometry();
    update();
}

double ChatTextBubble::maxWidth() const
{
    // In a window 1000 px wide this is 680.
    return m_spec.maxWidth.value_or(kWindowShare * window()->width());
}

QFont ChatTextBubble::textFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QFont font = theme->font(theme->textTheme.bodyMedium);
    font.setItalic(m_spec.italic);
    return font;
}

QSize ChatTextBubble::sizeHint() const
{
    Paragraph text(m_spec.text, textFont(), kLineHeight);
    // 680 leaves 652 for the text between the paddings; a bubble narrower than its paddings gets 0
    // rather than a negative width.
    const QSizeF size = text.layout(std::max(0.0, maxWidth() - 2 * kPaddingX));
    return {qCeil(size.width() + 2 * kPaddingX), qCeil(size.height() + 2 * kPaddingY)};
}

void ChatTextBubble::showEvent(QShowEvent *event)
{
    // The filter goes on at show because the bubble may have been put into another window since it
    // was built. Installing it again on the same window does not make it run twice.
    QWidget::showEvent(event);
    // Without a width of its own the bubble follows the window's.
    if (!m_spec.maxWidth && window() != this)
        window()->installEventFilter(this);
}

bool ChatTextBubble::eventFilter(QObject *watched, QEvent *event)
{
    // The resize is only observed; the window still handles it.
    if (watched == window() && event->type() == QEvent::Resize)
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

void ChatTextBubble::paintEvent(QPaintEvent *)
{
    const ChatBubbleLook look = m_look.value();
    // Half a pixel in, the 1 px border falls on whole pixels and is not cut at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(look.border.alpha() > 0 ? QPen(look.border, 1) : Qt::NoPen);
    painter.setBrush(look.fill);
    painter.drawPath(roundedRectPath(box, look.corners));
    Paragraph text(m_spec.text, textFont(), kLineHeight);
    // Uses the width really given. The hint was rounded up, so this is no narrower than the
    // measured text when the bubble has its hint.
    text.layout(width() - 2 * kPaddingX);
    text.draw(painter, QPointF(kPaddingX, kPaddingY), m_spec.textColor);
}

} // namespace velto
