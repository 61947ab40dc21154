/*
 * Takes a route from its content to its one ending. Closing and dismissing go through the
 * navigator, which takes the route off its stack and calls `end`. The outcome lives in state
 * shared with the awaiter, so it can still be read after the route is deleted.
 */
#include "route.h"

#include "navigator.h"
#include "route_keys.h"

#include <QCoreApplication>
#include <QWidget>

namespace velto {

Route::~Route()
{
    // A route deleted before it ended still resumes its awaiter, with an empty value; after an
    // earlier end this does nothing.
    end({});
    delete m_view;
}

Route *Route::of(const QWidget *widget)
{
    for (const QWidget *inner = widget; inner != nullptr; inner = inner->parentWidget()) {
        // The search stops at the nearest navigator, whose direct child is the view to look up.
        if (const auto *navigator = qobject_cast<const Navigator *>(inner->parentWidget()))
            return navigator->routeShowing(inner);
    }
    return nullptr;
}

void Route::setContent(QWidget *content)
{
    Q_ASSERT(m_content == nullptr);
    m_content = content;
    m_view = frame(content);
}

Navigator *Route::navigator() const
{
    return qobject_cast<Navigator *>(parent());
}

bool Route::dismiss()
{
    Navigator *const shownIn = navigator();
    return shownIn != nullptr && shownIn->dismiss(this);
}

void Route::refit()
{
    if (const Navigator *shownIn = navigator())
        place(shownIn->rect());
}

void Route::takeOpeningFocus()
{
    QWidget *target = openingFocusIn(m_content);
    if (target == nullptr)
        target = m_view;
    if (target != nullptr)
        target->setFocus(Qt::OtherFocusReason);
}

void Route::place(const QRect &area)
{
    if (QWidget *const shown = m_view.data())
        shown->setGeometry(area);
}

void Route::end(std::any value)
{
    if (m_end->ended)
        return;
    m_end->ended = true;
    m_end->value = std::move(value);
    const std::coroutine_handle<> waiter = std::exchange(m_end->waiter, {});
    // With nobody waiting yet, the value stays in the shared state, and a later await takes it
    // without suspending.
    if (!waiter)
        return;
    // The awaiter goes on once the route is out of the way, not inside the click that closed it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
}

void Route::closeWith(std::any value)
{
    Navigator *const shownIn = navigator();
    if (shownIn != nullptr)
        shownIn->close(this, std::move(value));
}

} // namespace velto
