#include "theme_manager.h"

#include "widgets/frame/open_route.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/show_handle_drag_sheet.h"

namespace velto {

QCoro::Task<> showThemeManager(const QWidget *context)
{
    co_await showHandleDragSheet<NoResult>(context, [] { return new HandleDragSheet(new QWidget); });
}

} // namespace velto
