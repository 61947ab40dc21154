/*
 * Turns SIGTERM and SIGINT into an ordinary close of the window. The handler writes a byte to a
 * pipe, a notifier on the event loop wakes for it, and the window is closed from there, outside
 * the signal handler.
 */
#include "close_on_signal.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace velto {

namespace {

// The signal handler may only write to a pipe; the event loop reads the other end.
int g_pipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    (void)!::write(g_pipe[1], &byte, 1);
}

} // namespace

CloseOnSignal::CloseOnSignal(QWidget &window) : QObject(&window), m_window(&window)
{
    // Without a pipe no handler is installed, so both signals keep the disposition they had.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        // Empties the pipe, so signals that piled up cause one close; the non-blocking read end is
        // what lets this loop finish.
        while (::read(g_pipe[0], &byte, 1) > 0) {
        }
        if (m_window != nullptr)
            m_window->close();
    });
    struct sigaction action {
    };
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

CloseOnSignal::~CloseOnSignal()
{
    // The handlers go before the pipe closes, so that no late signal writes to a closed
    // descriptor.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    if (g_pipe[0] >= 0) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
    }
}

} // namespace velto
