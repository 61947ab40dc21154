#include "action_menu.h"

#include "theme/theme_scope.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

ActionMenu::ActionMenu(const QList<QAction *> &actions, QWidget *owner) : QMenu(owner)
{
    setObjectName(u"action-menu"_s);
    setTheme(this, *themeOf(owner));
    addActions(actions);
}

} // namespace velto
