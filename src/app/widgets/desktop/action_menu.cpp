#include "action_menu.h"

#include "theme/theme_scope.h"

namespace velto {

ActionMenu::ActionMenu(const QList<QAction *> &actions, QWidget *owner) : QMenu(owner)
{
    setObjectName(QStringLiteral("action-menu"));
    setTheme(this, *themeOf(owner));
    addActions(actions);
}

} // namespace velto
