#pragma once

#include "sheet_route.h"
#include "widgets/frame/open_route.h"

namespace velto {

// Opens a modal bottom sheet over the whole window of `context`, with the content `build` makes,
// as a rule a HandleDragSheet, at most `heightShare` of the window tall; the task ends with the
// value the sheet's RouteResult<T> closed it with, or none when it was dismissed (the scrim, Escape,
// dragged away).
template <typename T, typename Build>
[[nodiscard]] QCoro::Task<std::optional<T>> showHandleDragSheet(const QWidget *context, Build build,
                                                                double heightShare = 1.0)
{
    return openRoute<T>(Navigator::rootOf(context), std::make_unique<SheetRoute>(heightShare), std::move(build));
}

} // namespace velto
