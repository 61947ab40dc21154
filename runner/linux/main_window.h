#pragma once

#include "window_metrics.h"

#include <QSize>
#include <QWidget>

namespace velto {

// The program's one top-level window: its title and icon, its frame at the given origin with the
// given size for the whole window (frame included, in logical pixels; Qt scales them for the
// screen), a client area of at least the host's minimum, and exactly one content widget filling
// it. Created hidden: the host shows it with the first frame.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(const host::MainWindowSpec &spec);

    // The window's own native window exists.
    [[nodiscard]] bool hasNativeWindow();
    void attachContent(QWidget &content);

Q_SIGNALS:
    // The window was closed (by its user, the desktop or a signal) and is gone from the screen.
    void closed();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void keepOuterSize();

    QSize m_outerSize;
    bool m_outerSizeKept = false;
};

} // namespace velto
