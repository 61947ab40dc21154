/*
 * Lays out the message row and decides when a send may go out, leaving the sending itself to the
 * callbacks. The button and the Enter key both pass through sendIfReady(), and canSend() also sets
 * the button's enabled state. Each text change refreshes that state and checks whether a put-back
 * draft still stands unchanged.
 */
#include "chat_input_bar.h"

#include "message_field.h"
#include "models/message_text.h"
#include "send_button.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/desktop/enter_key.h"
#include "widgets/divider_line.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kLeft = 12;
constexpr int kInset = 8;
constexpr int kBeforeSend = 6;

IconButton *attachButton(Icon icon, const QString &tip, const QString &key, int width)
{
    auto *button = new IconButton(icon, tip, {.size = 48, .iconSize = 24, .ink = &VeltoColors::accent});
    button->setObjectName(key);
    button->setFixedSize(width, 48);
    return button;
}

} // namespace

ChatInputBar::ChatInputBar(Actions actions, QWidget *parent)
    : QWidget(parent), m_actions(std::move(actions)),
      m_attachEvent(attachButton(Icon::event, u"일정 카드 보내기"_s, u"chat-attach"_s, 48)),
      m_attachPoll(attachButton(Icon::poll, u"투표 만들기"_s, u"chat-poll"_s, 44)), m_field(new MessageField),
      m_send(new SendButton)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new DividerLine(Qt::Horizontal));
    auto *row = new QHBoxLayout;
    row->setContentsMargins(kLeft, kInset, kInset, kInset);
    row->setSpacing(0);
    // Bottom alignment keeps the buttons level with the field's lower edge when the field is
    // taller than they are.
    row->addWidget(m_attachEvent, 0, Qt::AlignBottom);
    row->addWidget(m_attachPoll, 0, Qt::AlignBottom);
    row->addWidget(m_field, 1, Qt::AlignBottom);
    row->addSpacing(kBeforeSend);
    row->addWidget(m_send, 0, Qt::AlignBottom);
    column->addLayout(row);

    connect(m_attachEvent, &QAbstractButton::clicked, this, [this] { m_actions.attachEvent(); });
    connect(m_attachPoll, &QAbstractButton::clicked, this, [this] { m_actions.attachPoll(); });
    connect(m_send, &QAbstractButton::clicked, this, &ChatInputBar::sendIfReady);
    connect(m_field->input(), &QPlainTextEdit::textChanged, this, &ChatInputBar::refreshSend);
    connect(m_field->input(), &QPlainTextEdit::textChanged, this, &ChatInputBar::letGoOfChangedDraft);
    connect(new EnterKey(m_field->input()), &EnterKey::pressed, this, &ChatInputBar::sendIfReady);
    // The field starts empty and has signalled no change yet, so the button's first state is set
    // here.
    refreshSend();
}

QString ChatInputBar::text() const
{
    return m_field->input()->toPlainText();
}

void ChatInputBar::setText(const QString &text)
{
    m_field->input()->setPlainText(text);
    // setPlainText() leaves the cursor at the start; moving it lets typing go on after the text.
    m_field->input()->moveCursor(QTextCursor::End);
}

void ChatInputBar::clear()
{
    m_field->input()->clear();
}

void ChatInputBar::putBack(const QString &text, const QString &sendId)
{
    // The text goes in first, so the change signals it raises are over before the new id is
    // stored; at most they let go of an earlier draft.
    setText(text);
    m_putBack = PutBack{text, sendId};
}

std::optional<QString> ChatInputBar::keptSendId() const
{
    return m_putBack ? std::optional(m_putBack->sendId) : std::nullopt;
}

void ChatInputBar::letGoOfChangedDraft()
{
    // The id does not come back with the text: "hi" put back, changed to "hit" and then to "hi"
    // again has none. clear() drops it the same way, through the change signal.
    if (m_putBack && text() != m_putBack->text)
        m_putBack.reset();
}

void ChatInputBar::setSending(bool sending)
{
    m_sending = sending;
    refreshSend();
}

void ChatInputBar::setLook(const InputLook &look)
{
    // An equal look skips the recolouring and the repaint.
    if (look == m_look)
        return;
    m_look = look;
    m_attachEvent->setInkColor(look.icon);
    m_attachPoll->setInkColor(look.icon);
    m_field->setColors(look.fieldFill, look.text);
    m_send->setColors({.fill = look.sendFill, .ink = look.sendInk, .bar = look.barFill});
    update();
}

QPlainTextEdit *ChatInputBar::field() const
{
    return m_field->input();
}

bool ChatInputBar::canSend() const
{
    return !m_sending && !isBlankText(text());
}

void ChatInputBar::refreshSend()
{
    m_send->setEnabled(canSend());
}

void ChatInputBar::sendIfReady()
{
    // Checked again because Enter does not go through the button, whose disabled state stops only
    // clicks.
    if (canSend())
        m_actions.send();
}

void ChatInputBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_look.barFill.value_or(themeOf(this)->colorScheme.surface));
}

} // namespace velto
