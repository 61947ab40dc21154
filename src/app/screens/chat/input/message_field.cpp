/*
 * A plain text edit without frame or background sits inside a widget that paints the rounded fill
 * itself, with helper objects attached for scrolling, length and height. Colours come in through
 * setColors, which stores them, rebuilds the edit's palette and asks for a repaint. An unset fill
 * is looked up in the theme at each paint, so a style change only needs an update.
 */
#include "message_field.h"

#include "theme/theme_scope.h"
#include "widgets/scroll/overlay_scroll_bar.h"
#include "widgets/text/length_limit.h"
#include "widgets/text/line_growth.h"

#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kRadius = 22;
constexpr int kSide = 14;
constexpr int kTopBottom = 12;
constexpr int kMaxLines = 4;
constexpr double kHintOpacity = 0.55;
} // namespace

MessageField::MessageField(QWidget *parent) : QWidget(parent), m_input(new QPlainTextEdit)
{
    m_input->setObjectName(u"chat-input"_s);
    m_input->setPlaceholderText(u"메시지 보내기"_s);
    m_input->setAccessibleName(u"메시지"_s);
    m_input->setFrameShape(QFrame::NoFrame);
    m_input->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_input->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The edit's own bars are switched off above, which leaves this overlay as the one that shows
    // the scroll position.
    new OverlayScrollBar(m_input);
    m_input->document()->setDocumentMargin(0);
    // A background filled by the edit or its viewport would cover the rounded fill that paintEvent
    // draws beneath them.
    m_input->viewport()->setAutoFillBackground(false);
    m_input->setAutoFillBackground(false);
    // Tab moves the focus on instead of typing a tab into the message.
    m_input->setTabChangesFocus(true);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(kSide, kTopBottom, kSide, kTopBottom);
    box->addWidget(m_input);
    new LengthLimit(m_input, maxLength);
    new LineGrowth(m_input, 1, kMaxLines);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MessageField::setColors(const std::optional<QColor> &fill, const std::optional<QColor> &text)
{
    if (fill == m_fill && text == m_text)
        return;
    m_fill = fill;
    m_text = text;
    applyTextColor();
    update();
}

void MessageField::applyTextColor()
{
    // Without a colour of the look every role follows the theme's palette.
    QPalette palette;
    // The palette starts afresh on each call, so a text colour that was set and then cleared
    // leaves nothing behind.
    palette.setColor(QPalette::Base, Qt::transparent);
    if (m_text) {
        palette.setColor(QPalette::Text, *m_text);
        QColor hint = *m_text;
        // This replaces the text colour's alpha instead of scaling it: a half-transparent text
        // colour still gives a hint at 0.55.
        hint.setAlphaF(static_cast<float>(kHintOpacity));
        palette.setColor(QPalette::PlaceholderText, hint);
    }
    m_input->setPalette(palette);
}

void MessageField::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        update();
}

void MessageField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill.value_or(themeOf(this)->scaffoldBackground));
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

} // namespace velto
