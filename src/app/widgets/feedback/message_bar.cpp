/*
 * Passes messages one by one through a single bubble. m_shown says whether a message holds the
 * bubble, and showNext alone moves one from m_waiting onto it. Its timer ends in hideCurrent,
 * which calls showNext again, so the queue empties by itself.
 */
#include "message_bar.h"

#include "message_bubble.h"

#include <QEvent>
#include <QWidget>

namespace velto {

MessageBar::MessageBar(Scheduler &scheduler, QWidget *host)
    : QObject(host), m_scheduler(scheduler), m_host(host), m_bubble(new MessageBubble(host))
{
    host->installEventFilter(this);
}

MessageBar::~MessageBar() = default;

MessageBar *MessageBar::of(const QWidget *widget)
{
    for (const QWidget *around = widget; around != nullptr; around = around->parentWidget()) {
        if (auto *bar = around->findChild<MessageBar *>(QString(), Qt::FindDirectChildrenOnly))
            return bar;
    }
    return nullptr;
}

void showMessage(const QWidget *widget, const QString &text)
{
    if (MessageBar *bar = MessageBar::of(widget))
        bar->show(text);
}

void MessageBar::hideCurrent()
{
    if (currentText().isEmpty())
        return;
    m_timer.cancel();
    m_bubble->disappear();
    // Cleared before showNext, which returns at once while a message is shown.
    m_shown = false;
    showNext();
}

void MessageBar::show(const QString &text, std::chrono::milliseconds duration)
{
    // Put in front so that the showNext inside hideCurrent picks it before the queued ones. With
    // nothing on screen hideCurrent returns early, and the last call shows it.
    m_waiting.push_front({text, duration});
    hideCurrent();
    showNext();
}

void MessageBar::enqueue(const QString &text, std::chrono::milliseconds duration)
{
    m_waiting.push_back({text, duration});
    showNext();
}

QString MessageBar::currentText() const
{
    return m_shown ? m_bubble->text() : QString();
}

void MessageBar::keepAbove(QWidget *chrome)
{
    m_chrome = chrome;
    place();
}

bool MessageBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}

void MessageBar::showNext()
{
    if (m_shown || m_waiting.empty())
        return;
    const Message next = m_waiting.front();
    m_waiting.pop_front();
    m_shown = true;
    m_bubble->appear(next.text);
    // Placed after the text is set, as the bubble's height follows from it.
    place();
    m_timer = m_scheduler.once(next.duration, [this] { hideCurrent(); });
}

void MessageBar::place()
{
    const QWidget *chrome = m_chrome.data();
    const bool clear = chrome != nullptr && chrome->isVisible();
    // The last free pixel row: chrome starting at 700 gives 699, a bare host 800 high gives 799.
    const int bottom = clear ? chrome->mapTo(m_host, QPoint(0, 0)).y() - 1 : m_host->height() - 1;
    m_bubble->placeAbove(bottom, m_host->width());
}

} // namespace velto
