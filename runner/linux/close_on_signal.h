#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;

namespace velto {

// Closes the window when the process is asked to end (SIGTERM at log-out, SIGINT from a terminal),
// so the program ends as it does when the user closes the window. One per process.
class CloseOnSignal : public QObject
{
    Q_OBJECT

public:
    explicit CloseOnSignal(QWidget &window);
    ~CloseOnSignal() override;

private:
    QPointer<QWidget> m_window;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace velto
