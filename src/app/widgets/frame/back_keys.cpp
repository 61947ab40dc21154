#include "back_keys.h"

#include "navigator.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace velto {

namespace {

constexpr char kBackAction[] = "veltoBackAction";

// Goes back at `place` when it can go back. A navigator's close guard may keep its page: the key is
// still spent on it.
bool goBackAt(QWidget *place)
{
    // A copy: going back may take the page and its properties away.
    if (const auto back = place->property(kBackAction).value<std::function<void()>>()) {
        back();
        return true;
    }
    auto *navigator = qobject_cast<Navigator *>(place);
    if (navigator == nullptr || !navigator->canPop())
        return false;
    (void)navigator->maybePop();
    return true;
}

// Goes back at the innermost place around `from` that can, within its window: a dialog over the
// window (a file chooser) is no place inside it.
bool goBackFrom(QWidget *from)
{
    for (QWidget *place = from; place != nullptr; place = place->parentWidget()) {
        if (goBackAt(place))
            return true;
        if (place->isWindow())
            return false;
    }
    return false;
}

[[nodiscard]] bool isAltLeft(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Left && (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

[[nodiscard]] bool isEscape(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
}

// Spent: it goes no further.
bool spent(QEvent *event)
{
    event->accept();
    return true;
}

} // namespace

BackKeys::BackKeys() : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
}

BackKeys &BackKeys::keep()
{
    static QPointer<BackKeys> keys;
    if (keys == nullptr)
        keys = new BackKeys;
    return *keys;
}

bool BackKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto &key = *static_cast<QKeyEvent *>(event);
        // Each place a key passes on its way out sees it here before its own handler: Escape goes
        // back at the first place it reaches, which every control inside has left it to.
        if ((isAltLeft(key) && goBackFrom(widget)) || (isEscape(key) && goBackAt(widget)))
            return spent(event);
        return false;
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::BackButton && goBackFrom(widget))
            return spent(event);
        return false;
    default:
        return false;
    }
}

void setBackAction(QWidget *page, std::function<void()> back)
{
    BackKeys::keep();
    page->setProperty(kBackAction, QVariant::fromValue(std::move(back)));
}

} // namespace velto
