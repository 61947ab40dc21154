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
            // Posted: the paint pass that sent this event draws the rest of the window and hands the
            // frame over before the event loop comes back here. Ahead of the work queued before it,
            // which would otherwise be counted in the frame's time.
            QCoreApplication::postEvent(this, new QEvent(kPrint), Qt::HighEventPriority);
        }
        return false;
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != kPrint)
            return QObject::event(event);
        std::printf("%s%lld\n", kFirstFramePrefix, static_cast<long long>(monotonicNanoseconds()));
        std::fflush(stdout);
        deleteLater();
        return true;
    }

private:
    static constexpr auto kPrint = QEvent::Type(QEvent::User);

    QWidget &m_window;
};

} // namespace

void reportFirstFrame(QWidget &window)
{
    if (qEnvironmentVariableIsSet(kFirstFrameVariable))
        QCoreApplication::instance()->installEventFilter(new FirstFrameReport(window));
}

} // namespace velto
