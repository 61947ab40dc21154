#include "theme_edit_dialog.h"

namespace velto {

QCoro::Task<> showThemeEditDialog(const QWidget *, std::optional<EventTheme>)
{
    co_return;
}

} // namespace velto
