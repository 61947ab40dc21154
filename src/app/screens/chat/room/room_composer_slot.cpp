/*
 * Holds a text field and a send button, and runs the same callback for a click and for Enter. The
 * callback gets no text: the owner reads it with text(), reports progress with setSending and
 * empties the field with clear. The rounded field shape is painted by this widget behind the line
 * edit.
 */
#include "room_composer_slot.h"

#include "theme/theme_scope.h"
#include "widgets/bare_line_edit.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/desktop/enter_key.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kPadding = 8;
constexpr int kFieldInset = 16;
} // namespace

RoomComposerSlot::RoomComposerSlot(std::function<void()> send, QWidget *parent)
    : QWidget(parent), m_field(new QLineEdit), m_send(new IconButton(Icon::arrowForward, u"보내기"_s))
{
    m_field->setObjectName(u"chat-input"_s);
    m_field->setPlaceholderText(u"메시지 입력"_s);
    m_field->setAccessibleName(u"메시지"_s);
    makeBareLineEdit(m_field);
    m_send->setObjectName(u"chat-send"_s);
    auto *row = new QHBoxLayout(this);
    // The painted field starts 8 from the edge and the text another 16 inside it, so the left
    // margin is 24.
    row->setContentsMargins(kPadding + kFieldInset, kPadding, kPadding, kPadding);
    row->addWidget(m_field, 1);
    row->addWidget(m_send);
    // textChanged also fires for setText and clear, so the button follows changes made in code.
    connect(m_field, &QLineEdit::textChanged, this, &RoomComposerSlot::refresh);
    connect(m_send, &QAbstractButton::clicked, this, send);
    connect(new EnterKey(m_field), &EnterKey::pressed, this, send);
    // The field starts empty and no change has been signalled yet, so this turns the button off.
    refresh();
}

QString RoomComposerSlot::text() const
{
    return m_field->text();
}

void RoomComposerSlot::setText(const QString &text)
{
    m_field->setText(text);
}

void RoomComposerSlot::clear()
{
    m_field->clear();
}

void RoomComposerSlot::setSending(bool sending)
{
    m_sending = sending;
    refresh();
}

void RoomComposerSlot::refresh()
{
    // Text of spaces alone counts as empty.
    m_send->setEnabled(!m_sending && !m_field->text().trimmed().isEmpty());
}

void RoomComposerSlot::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QRectF field = QRectF(rect()).adjusted(kPadding, kPadding, -kPadding, -kPadding);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), theme->colorScheme.surface);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme->velto.paper);
    // Half the height as radius gives fully round ends: a slot 56 high has a field of 40 and a
    // radius of 20.
    painter.drawRoundedRect(field, field.height() / 2, field.height() / 2);
}

} // namespace velto
