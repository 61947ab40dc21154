#include "wheel_manners.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

namespace velto {

namespace {

constexpr char kAdjustedByWheel[] = "veltoAdjustedByWheel";

[[nodiscard]] bool hasRoom(const QScrollBar *bar)
{
    return bar != nullptr && bar->maximum() > bar->minimum();
}

// Whether an area around the control could scroll, either way.
[[nodiscard]] bool scrollsAround(const QWidget &control)
{
    for (const QWidget *outer = control.parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(outer);
            area != nullptr && (hasRoom(area->verticalScrollBar()) || hasRoom(area->horizontalScrollBar())))
            return true;
    }
    return false;
}

// Passes a wheel the marked control may not take on to its parents, as Qt does with an ignored one.
class WheelWatcher final : public QObject
{
public:
    WheelWatcher() : QObject(QCoreApplication::instance()) { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType() ||
            !watched->property(kAdjustedByWheel).toBool() || takesWheel(*static_cast<QWidget *>(watched)))
            return false;
        // Handled here and not accepted: Qt offers it to the parent next.
        event->ignore();
        return true;
    }
};

} // namespace

void adjustedByWheel(QWidget *control)
{
    static QPointer<WheelWatcher> watcher;
    if (watcher == nullptr)
        watcher = new WheelWatcher;
    control->setProperty(kAdjustedByWheel, true);
}

bool takesWheel(const QWidget &control)
{
    return control.hasFocus() || !scrollsAround(control);
}

} // namespace velto
