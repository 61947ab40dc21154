#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace velto {

// The keyboard's manners the whole program keeps, watched on the application (the first
// navigator asks for them, so every window and every test screen has them):
// - a scroll area is no stop of Tab of its own: the controls in it are, and the keys they leave
//   (Page Down, the arrows) scroll it; one that holds no control the keyboard reaches but has
//   something to scroll (a page of text) is a stop, so that the keyboard can read it all;
// - a control the focus comes to other than by a click is scrolled into view, with room around it,
//   in every scroll area it lies in, so that a field the keyboard reaches is never half hidden;
// - a control that is disabled while it has the focus (a field while its request runs) gets the
//   focus back when it is enabled again, unless the user has moved it elsewhere meanwhile;
// - Shift+F10, the desktop's other key for a context menu, opens what the menu key opens: the
//   control with the focus, or the first of its parents that takes it, gets the same context-menu
//   event; when none takes it, the key goes on as a key.
class FocusManners : public QObject
{
    Q_OBJECT

public:
    // The room kept around a control scrolled into view.
    static constexpr int roomX = 16;
    static constexpr int roomY = 24;

    // The one watcher, on the application from the first call on.
    static FocusManners &keep();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FocusManners();

    void scrollIntoView(QWidget *control);
    void focusLeft(QWidget *control);
    void focusCame(QWidget *control);
    void enabledChanged(QWidget *control);
    // Whether a context menu was asked of the focused control, as by the menu key.
    [[nodiscard]] static bool askMenu(QWidget *focused);

    // The control that lost the focus by being disabled, and where the focus went then.
    QPointer<QWidget> m_displaced;
    QPointer<QWidget> m_displacedTo;
    bool m_displacing = false;
};

} // namespace velto
