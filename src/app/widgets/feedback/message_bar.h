#pragma once

#include "base/scheduler.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <deque>

namespace velto {

class MessageBubble;

// The short messages of a window, shown one at a time in a bubble over the bottom of it (a "snack
// bar"). The program's way is to take the message on screen away and show the new one at once
// (show); where a message must wait for the one on screen, it is queued (enqueue). A message is
// taken away by hideCurrent or when its time is up, and the next queued one follows.
//
// One lives on the window's root view; screens reach it with MessageBar::of(this) and may keep the
// pointer across an await when a message must still appear after their screen has gone.
class MessageBar : public QObject
{
    Q_OBJECT

public:
    // How long a message stays unless its caller says otherwise.
    static constexpr std::chrono::milliseconds defaultDuration{4000};

    // Floats over `host`, which owns it.
    MessageBar(Scheduler &scheduler, QWidget *host);
    ~MessageBar() override;

    // The message bar of the window the widget is in: the nearest one on a widget around it.
    [[nodiscard]] static MessageBar *of(const QWidget *widget);

    void hideCurrent();
    void show(const QString &text, std::chrono::milliseconds duration = defaultDuration);
    void enqueue(const QString &text, std::chrono::milliseconds duration = defaultDuration);

    // The message on screen, empty when none is.
    [[nodiscard]] QString currentText() const;
    [[nodiscard]] int waitingCount() const { return static_cast<int>(m_waiting.size()); }
    [[nodiscard]] MessageBubble *bubble() const { return m_bubble; }

    // Keeps the messages clear of `chrome` along the bottom of the window (a bottom bar) for as
    // long as that widget exists and is shown.
    void keepAbove(QWidget *chrome);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Message {
        QString text;
        std::chrono::milliseconds duration;
    };

    void showNext();
    void place();

    Scheduler &m_scheduler;
    QWidget *m_host;
    MessageBubble *m_bubble;
    std::deque<Message> m_waiting;
    bool m_shown = false;
    Timer m_timer;
    QPointer<QWidget> m_chrome;
};

// Shows the text on the message bar of the widget's window in place of the message there, when the
// window has a bar; a widget outside any window with one shows nothing.
void showMessage(const QWidget *widget, const QString &text);

} // namespace velto
