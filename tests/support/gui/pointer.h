#pragma once

#include <QAccessible>
#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

namespace velto::test {

// The widget under `root` whose stable key is `key`; null, with a test failure, unless there is
// exactly one.
template <typename W = QWidget>
[[nodiscard]] W *findByKey(const QObject *root, const QString &key)
{
    const QList<W *> found = root->findChildren<W *>(key);
    EXPECT_EQ(found.size(), 1) << "widgets keyed " << key.toStdString();
    return found.size() == 1 ? found.front() : nullptr;
}

// The widget under `root`, shown within it, that assistive technology announces as `name`; null,
// with a test failure, unless there is exactly one.
template <typename W = QWidget>
[[nodiscard]] W *findByName(const QWidget *root, const QString &name)
{
    W *found = nullptr;
    int count = 0;
    for (W *widget : root->findChildren<W *>()) {
        const QAccessibleInterface *announced = QAccessible::queryAccessibleInterface(widget);
        if (announced != nullptr && announced->text(QAccessible::Name) == name && widget->isVisibleTo(root)) {
            found = widget;
            ++count;
        }
    }
    EXPECT_EQ(count, 1) << "widgets named " << name.toStdString();
    return count == 1 ? found : nullptr;
}

// A mouse that drives widgets the way a person would, on the offscreen platform: a press goes to
// the innermost widget under it, which then gets the moves and the release, and every event goes
// up to the parents while nobody takes it. The events carry times from the pointer's own clock, so
// a drag has an exact speed and no test waits for it.
class Pointer
{
public:
    using Wait = std::function<void(std::chrono::milliseconds)>;

    // Press and release at `at` of the widget, its centre by default.
    void tap(QWidget *widget, std::optional<QPoint> at = {});
    // Press, let `hold` pass through `wait` (a scheduler's advance), and release.
    void longPress(QWidget *widget, std::chrono::milliseconds hold, const Wait &wait, std::optional<QPoint> at = {});
    // Press at `from`, move to `to` in `steps` equal steps spread over `duration`, release there.
    void drag(QWidget *widget, QPoint from, QPoint to, std::chrono::milliseconds duration, int steps = 10);
    // Turns the wheel by whole notches over `at`: positive away from the user. Like the desktop's, it
    // goes up from the widget under the pointer until one takes it.
    void turnWheel(QWidget *widget, int notches, std::optional<QPoint> at = {});
    // Rests over `at` of the widget, its centre by default, until the desktop asks for a tooltip:
    // the question goes to the innermost widget under the pointer that takes the pointer, and up
    // the parents until one answers, as the desktop's does.
    void rest(QWidget *widget, std::optional<QPoint> at = {});
    // Moves onto the widget without a button, and off it again.
    void hover(QWidget *widget);
    void leave(QWidget *widget);
    // Moves without a button to `at` of the widget, its centre by default, as the desktop does:
    // through the window, so that every widget the pointer leaves or enters is told, and those that
    // watch it pass over them learn where it is.
    void moveOver(QWidget *widget, std::optional<QPoint> at = {});

    // The parts of a gesture, for those the others do not make. Points are in the pressed widget's
    // terms as it stood at the press.
    void press(QWidget *widget, QPoint at);
    void moveTo(QPoint at, std::chrono::milliseconds after);
    void release(std::chrono::milliseconds after);

private:
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons);

    QPointer<QWidget> m_origin;
    QPointer<QWidget> m_target;
    QPoint m_at;
    QPoint m_pressAt;
    QPoint m_pressGlobal;
    unsigned long m_time = 1000;
};

} // namespace velto::test
