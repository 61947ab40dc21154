#pragma once

#include "navigator.h"
#include "page_route.h"
#include "route_result.h"

#include <QCoro/QCoroTask>

#include <any>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

// Opening pages, sheets and dialogs: one way for all three. The builder makes the route's content,
// taking the route's RouteResult<T> when the content ends the route with a value. The task ends
// with that value, or none when the route was dismissed or went with its navigator.
namespace velto {

// A route that ends without a value of its own, such as a page one only goes back from.
using NoResult = std::monostate;

namespace detail {

template <typename T, typename Build>
[[nodiscard]] QWidget *buildContent(Build &build, Route *route)
{
    if constexpr (std::is_invocable_v<Build &, RouteResult<T>>)
        return build(RouteResult<T>(route));
    else
        return build();
}

template <typename T>
[[nodiscard]] QCoro::Task<std::optional<T>> awaitValue(Route::Ending ending)
{
    std::any value = co_await ending;
    if (!value.has_value())
        co_return std::nullopt;
    // Wrapped here: QCoro keeps a result in a variant that starts with std::monostate, so a bare
    // NoResult would land in that slot and read back as no result at all.
    co_return std::optional<T>(std::any_cast<T>(std::move(value)));
}

} // namespace detail

// Pushes `route` with the content `build` makes onto `navigator`, the one a context is shown in.
template <typename T, typename Build>
[[nodiscard]] QCoro::Task<std::optional<T>> openRoute(Navigator *navigator, std::unique_ptr<Route> route, Build build)
{
    Q_ASSERT_X(navigator != nullptr, "openRoute", "the context is shown in no navigator");
    route->setContent(detail::buildContent<T>(build, route.get()));
    Route::Ending ending = route->ending();
    navigator->push(route.release());
    return detail::awaitValue<T>(std::move(ending));
}

// Pushes a page onto the navigator the context is shown in.
template <typename T = NoResult, typename Build>
[[nodiscard]] QCoro::Task<std::optional<T>> pushPage(const QWidget *context, Build build)
{
    return openRoute<T>(Navigator::of(context), std::make_unique<PageRoute>(), std::move(build));
}

// Puts a page in place of the page the context is on; that page's opener gets no value.
template <typename T = NoResult, typename Build>
[[nodiscard]] QCoro::Task<std::optional<T>> replacePage(const QWidget *context, Build build)
{
    Route *current = Route::of(context);
    Q_ASSERT_X(current != nullptr, "replacePage", "the context is on no page");
    auto next = std::make_unique<PageRoute>();
    next->setContent(detail::buildContent<T>(build, next.get()));
    Route::Ending ending = next->ending();
    current->navigator()->replace(current, next.release());
    return detail::awaitValue<T>(std::move(ending));
}

} // namespace velto
