#pragma once

#include <QMenu>

namespace velto {

// A control's context menu: its actions, with their keys, in the colours and font of the theme the
// control is under (a popup is a window of its own, under no theme). It opens inside the owner's
// window, never past its edges.
class ActionMenu : public QMenu
{
    Q_OBJECT

public:
    ActionMenu(const QList<QAction *> &actions, QWidget *owner);

    // Opens with its top left corner at the global point, or beside it on the side where it fits.
    void openAt(const QPoint &at);
    // Opens under the widget, its left edge on the widget's left edge, or its right edge on the
    // widget's right edge where that fits better; above the widget when there is no room below.
    void openBelow(const QWidget *anchor);

    // Where a menu of `menu`'s size opens beside `anchor` (global coordinates; a point is an empty
    // rectangle): after and below it where it fits, else before and above it, and kept inside
    // `window` as far as the menu is smaller than the window.
    [[nodiscard]] static QPoint place(const QRect &anchor, QSize menu, const QRect &window);

private:
    QWidget *m_owner;
};

} // namespace velto
