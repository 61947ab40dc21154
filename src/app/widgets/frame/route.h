#pragma once

#include "focus_before.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <any>
#include <coroutine>
#include <functional>
#include <memory>

class QWidget;

namespace velto {

class Navigator;
template <typename T>
class RouteResult;

namespace detail {

// How a route ended, shared with whoever awaits it, so that the route may go first.
struct RouteEnd {
    bool ended = false;
    std::any value;
    std::coroutine_handle<> waiter;
};

} // namespace detail

// A place on a navigator's stack: a page, a sheet or a dialog. It holds the widget it shows, lays it
// out in the navigator's area and ends once, with a value or without one (a dismissal).
class Route : public QObject
{
    Q_OBJECT

public:
    // Resumes its awaiter after the turn in which the route ended, never inside the call that ended it.
    class Ending
    {
    public:
        explicit Ending(std::shared_ptr<detail::RouteEnd> end) : m_end(std::move(end)) {}
        [[nodiscard]] bool await_ready() const noexcept { return m_end->ended; }
        void await_suspend(std::coroutine_handle<> waiter) const noexcept { m_end->waiter = waiter; }
        [[nodiscard]] std::any await_resume() const { return std::move(m_end->value); }

    private:
        std::shared_ptr<detail::RouteEnd> m_end;
    };

    // A route that goes with its navigator ends without a value.
    ~Route() override;

    // The route a widget is shown in, or none.
    [[nodiscard]] static Route *of(const QWidget *widget);

    // Gives the route what it shows; once, before it is pushed.
    void setContent(QWidget *content);
    [[nodiscard]] QWidget *content() const { return m_content; }
    // What the navigator holds for this route: the content, or a frame around it.
    [[nodiscard]] QWidget *view() const { return m_view; }
    [[nodiscard]] Navigator *navigator() const;
    [[nodiscard]] bool hasEnded() const { return m_end->ended; }
    [[nodiscard]] Ending ending() const { return Ending(m_end); }

    // Pages hide what lies under them; sheets and dialogs let it show through their scrim.
    [[nodiscard]] virtual bool isOpaque() const = 0;

    // Asked whenever the route would go without a value (Escape, the scrim, a sheet dragged away, the
    // back button); a screen guarding unsaved input answers false. Closing with a value is not asked.
    void setCloseGuard(std::function<bool()> mayClose) { m_mayClose = std::move(mayClose); }
    [[nodiscard]] bool mayClose() const { return !m_mayClose || m_mayClose(); }
    // Goes without a value if the guard lets it; whether it went.
    bool dismiss();
    // Lays the view out again in its navigator, for content that now asks for another size.
    void refit();
    // Puts the keyboard where the route opens with it: the control marked with setOpeningFocus, else
    // the route's frame (route_keys.h).
    void takeOpeningFocus();

protected:
    Route() = default;

    // The widget the navigator holds for `content`: the content itself unless the route frames it.
    [[nodiscard]] virtual QWidget *frame(QWidget *content) { return content; }
    // Lays the view out in the navigator's `area`: when pushed and whenever the navigator is resized.
    virtual void place(const QRect &area);
    // Plays the way in; nothing by default.
    virtual void enter() {}
    // Plays the way out and then, while the route is still there, calls `gone`; at once by default.
    virtual void leave(std::function<void()> gone) { gone(); }

private:
    friend class Navigator;
    template <typename T>
    friend class RouteResult;

    // Ends the route; its awaiter learns of it after this turn. Later calls do nothing.
    void end(std::any value);
    // Closes the route with a value through its navigator: only RouteResult of the awaited type does.
    void closeWith(std::any value);

    QPointer<QWidget> m_view;
    QPointer<QWidget> m_content;
    std::function<bool()> m_mayClose;
    std::shared_ptr<detail::RouteEnd> m_end = std::make_shared<detail::RouteEnd>();
    // Where the keyboard focus was before this route came, to give it back when it goes.
    FocusBefore m_focusBefore;
};

} // namespace velto
