#pragma once

#include "route.h"

#include <QPointer>

#include <utility>

namespace velto {

// What a route's content holds to end its route with a value of the type its opener awaits. It
// is handed to the content's builder, so a value of another type cannot reach the opener.
template <typename T>
class RouteResult
{
public:
    explicit RouteResult(Route *route) : m_route(route) {}

    // Ends the route with `value`; nothing once the route has gone.
    void close(T value) const
    {
        if (Route *const route = m_route.data())
            route->closeWith(std::move(value));
    }
    // Ends it without a value, as Escape or the scrim do; its close guard may refuse.
    bool dismiss() const
    {
        Route *const route = m_route.data();
        return route != nullptr && route->dismiss();
    }

private:
    QPointer<Route> m_route;
};

} // namespace velto
