#pragma once

#include <QMenu>

namespace velto {

// A control's context menu: its actions, with their keys, in the colours and font of the theme the
// control is under (a popup is a window of its own, under no theme).
class ActionMenu : public QMenu
{
    Q_OBJECT

public:
    ActionMenu(const QList<QAction *> &actions, QWidget *owner);
};

} // namespace velto
