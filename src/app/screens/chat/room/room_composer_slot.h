#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace velto {

class IconButton;

// The bottom of a room that can send: a message field and its send button, which Enter presses
// too (never while a Korean syllable is being composed). The room's full input bar takes this
// place; it answers the same calls.
class RoomComposerSlot : public QWidget
{
    Q_OBJECT

public:
    explicit RoomComposerSlot(std::function<void()> send, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;
    void setText(const QString &text);
    void clear();
    // While a message is on its way the button stays off.
    void setSending(bool sending);
    [[nodiscard]] QLineEdit *field() const { return m_field; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    QLineEdit *m_field;
    IconButton *m_send;
    bool m_sending = false;
};

} // namespace velto
