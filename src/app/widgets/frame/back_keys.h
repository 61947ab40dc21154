#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace velto {

// The ways back besides a back arrow, one for every place that has one: Escape once no control
// inside took it, Alt+Left from wherever the keyboard is (before a control that would take the
// arrow for itself: a scroll area scrolls sideways on it) and the pointer's back button wherever
// it is pressed. They go back at the innermost place around that can go back: a navigator showing
// a route above its first page (navigator.h), or a page marked with setBackAction. Watched on the
// application, so that a marked page inside a navigator's page goes first and nothing else is
// asked; the first navigator asks for it.
class BackKeys : public QObject
{
    Q_OBJECT

public:
    // The one watcher, on the application from the first call on.
    static BackKeys &keep();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BackKeys();
};

// Marks a page shown in another's place without a route of its own (the font page in the display
// settings' place), so that the back keys call `back`, as its back arrow does. The page takes
// neither Escape nor the pointer's back button for itself.
void setBackAction(QWidget *page, std::function<void()> back);

} // namespace velto
