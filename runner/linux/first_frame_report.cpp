#include "first_frame_report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

namespace velto {

namespace {

// Sees every event of the application until the first paint of any widget in the window: the
// window's own paint is left out when its children cover it.
class FirstFrameReport : public QObject
{
public:
    explicit FirstFrameReport(QWidget &window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == &m_window) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued: the paint pass that sent this event draws the rest of the window and hands the
            // frame over before the event loop comes back here.
            QMetaObject::invokeMethod(this, &FirstFrameReport::print, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void print()
    {
        std::printf("%s%lld\n", kFirstFramePrefix, static_cast<long long>(monotonicNanoseconds()));
        std::fflush(stdout);
        deleteLater();
    }

    QWidget &m_window;
};

} // namespace

void reportFirstFrame(QWidget &window)
{
    if (qEnvironmentVariableIsSet(kFirstFrameVariable))
        QCoreApplication::instance()->installEventFilter(new FirstFrameReport(window));
}

} // namespace velto
