#pragma once

#include "input_look.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPlainTextEdit;

namespace velto {

class IconButton;
class MessageField;
class SendButton;

// The bottom of a room the user may write in: the event-card and poll buttons, the message field
// and the send button. Enter sends (Shift+Enter breaks the line; an Enter that ends a Korean
// syllable only ends it); sending is possible only with a text that shows something (isBlankText)
// and while nothing is being sent.
class ChatInputBar : public QWidget
{
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> send;
        std::function<void()> attachEvent;
        std::function<void()> attachPoll;
    };

    explicit ChatInputBar(Actions actions, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;
    void setText(const QString &text);
    void clear();
    // Puts a text whose send failed back into the field with the id it went out under: sent again
    // as it stands, it is that send repeated, which the server stores once. Once the field's text
    // changes, the id is let go, and the same text sent later is a new message.
    void putBack(const QString &text, const QString &sendId);
    // The put-back text's id while the field holds that text unchanged.
    [[nodiscard]] std::optional<QString> keptSendId() const;
    void setSending(bool sending);
    void setLook(const InputLook &look);
    [[nodiscard]] QPlainTextEdit *field() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] bool canSend() const;
    void refreshSend();
    void sendIfReady();
    void letGoOfChangedDraft();

    Actions m_actions;
    InputLook m_look;
    bool m_sending = false;
    struct PutBack {
        QString text;
        QString sendId;
    };
    std::optional<PutBack> m_putBack;
    IconButton *m_attachEvent;
    IconButton *m_attachPoll;
    MessageField *m_field;
    SendButton *m_send;
};

} // namespace velto
