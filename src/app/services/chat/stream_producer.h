#pragma once

#include "base/value_stream.h"

#include <QObject>
#include <QPointer>

namespace velto {

// The work behind one stream of the chat service: started when the stream gets its listener and
// stopped when the listener leaves, after which it is gone, since each stream is listened to
// once. Until then it belongs to its parent, which ends it when it goes first; what a producer
// holds while running must end with it.
class StreamProducer : public QObject
{
protected:
    explicit StreamProducer(QObject *parent) : QObject(parent) {}

    template <typename T>
    void runWhileListened(const typename ValueStream<T>::Source &source)
    {
        source.onActivityChanged([self = QPointer(this)](bool active) {
            // Through a named pointer: GCC's null-dereference check in optimised builds does not
            // follow QPointer's test.
            if (StreamProducer *const producer = self.data())
                producer->setRunning(active);
        });
    }

    [[nodiscard]] bool isRunning() const { return m_running; }

    virtual void start() = 0;
    virtual void stop() = 0;

private:
    void setRunning(bool running)
    {
        if (running == m_running)
            return;
        m_running = running;
        if (running) {
            start();
            return;
        }
        stop();
        deleteLater();
    }

    bool m_running = false;
};

} // namespace velto
