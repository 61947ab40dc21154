/*
 * Shows a text whose opacity is driven by one animation: each value it yields is stored in
 * m_opacity and repainted. appear and disappear only start a fade towards 1 or 0, and the widget
 * is hidden when a fade ends at 0. The height is worked out in placeAbove from the current text,
 * so that call belongs after appear.
 */
#include "message_bubble.h"

#include "theme/theme_scope.h"
#include "widgets/desktop/accessible_role.h"
#include "widgets/motion/reduced_motion.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QVariantAnimation>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr std::chrono::milliseconds kFade{250};
constexpr int kPaddingX = 16;
constexpr int kPaddingY = 14;
constexpr int kMinHeight = 48;
constexpr double kRadius = 8;
constexpr double kRim = 1.5;

} // namespace

MessageBubble::MessageBubble(QWidget *parent) : QWidget(parent), m_fade(new QVariantAnimation(this))
{
    setObjectName(u"message-bar"_s);
    setAccessibleRole(this, QAccessible::AlertMessage);
    setAccessibleName(QString());
    // The pointer reaches whatever lies under the bubble.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_fade->setDuration(static_cast<int>(kFade.count()));
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toDouble();
        update();
    });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        // A finished fade-in comes here too, with opacity 1, and must leave the bubble visible.
        if (m_opacity == 0.0)
            hide();
    });
    hide();
}

void MessageBubble::appear(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    show();
    raise();
    update();
    fade(1.0);
    // Sent once the accessible name holds the new text, so that a reader asking for it finds this
    // message.
    QAccessibleEvent announce(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&announce);
}

void MessageBubble::disappear()
{
    fade(0.0);
}

void MessageBubble::fade(double to)
{
    m_fade->stop();
    // Starts from the opacity reached so far: a fade-in turned round at 0.4 goes down from 0.4
    // without a jump.
    m_fade->setStartValue(m_opacity);
    m_fade->setEndValue(to);
    play(m_fade);
}

QFont MessageBubble::textFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    return theme->font(theme->textTheme.bodyMedium);
}

void MessageBubble::placeAbove(int bottom, int width)
{
    // An area 400 wide gives 368, one 1000 wide gives the full 560 with 220 free on either side.
    const int bubbleWidth = qMin(maxWidth, width - 2 * margin);
    // Only the width is meant to limit the text; 10000 is simply more height than a message needs.
    const QRect text = QFontMetrics(textFont())
                           .boundingRect(QRect(0, 0, bubbleWidth - 2 * kPaddingX, 10000), Qt::TextWordWrap, m_text);
    const int height = qMax(kMinHeight, text.height() + 2 * kPaddingY);
    // The 1 is there because bottom is itself a row: with bottom 799 and height 48 the top is 736
    // and the last row 783, leaving 16 rows free below.
    setGeometry((width - bubbleWidth) / 2, bottom - margin - height + 1, bubbleWidth, height);
}

void MessageBubble::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    painter.setPen(Qt::NoPen);
    // The colours of the page turned round, so that the message stands out from any page; a rim
    // in the page's own colour keeps it apart from a background as dark or as light as itself.
    painter.setBrush(theme->colorScheme.onSurface);
    painter.setPen(QPen(theme->colorScheme.surface, kRim));
    // Drawn in by half the pen's width, 0.75, so that the whole rim falls inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(kRim / 2, kRim / 2, -kRim / 2, -kRim / 2), kRadius, kRadius);
    painter.setFont(textFont());
    painter.setPen(theme->colorScheme.surface);
    painter.drawText(rect().adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_text);
}

} // namespace velto
