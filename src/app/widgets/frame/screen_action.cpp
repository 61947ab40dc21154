#include "screen_action.h"

#include "base/task_launcher.h"
#include "widgets/feedback/message_bar.h"

#include <QCoro/QCoroTask>

namespace velto::detail {

namespace {

[[nodiscard]] QCoro::Task<> rethrown(std::exception_ptr failure)
{
    std::rethrow_exception(failure);
    co_return;
}

} // namespace

void reportActionFailure(QWidget *screen, std::exception_ptr failure)
{
    // The launcher tells the failures meant for the user from the rest, in one place.
    launchTask(rethrown(std::move(failure)), screen, [screen = QPointer<QWidget>(screen)](const QString &message) {
        if (MessageBar *bar = screen != nullptr ? MessageBar::of(screen) : nullptr)
            bar->show(message);
    });
}

} // namespace velto::detail

namespace velto {

void ScreenAction::promise_type::unhandled_exception() const
{
    try {
        throw;
    } catch (const detail::ScreenGone &) {
        // The screen went while the action waited: what is left of the action had nowhere to go.
    } catch (...) {
        detail::reportActionFailure(m_screen, std::current_exception());
    }
}

} // namespace velto
