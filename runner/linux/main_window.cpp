/*
 * Builds the top-level widget and corrects its size once the window manager's frame is known, so
 * that frame and client together take the size asked for. Show, move and resize events try the
 * correction until one of them finds a frame; after that the size is left alone.
 */
#include "main_window.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace velto {

MainWindow::MainWindow(const host::MainWindowSpec &spec) : m_outerSize(spec.size.width, spec.size.height)
{
    setObjectName(QStringLiteral("main-window"));
    setWindowTitle(QString::fromStdU16String(std::u16string(spec.title)));
    setMinimumSize(host::kMinimumClientSize.width, host::kMinimumClientSize.height);
    // Until the window manager has framed the window, its frame is unknown: the client gets the
    // whole size and gives the frame back once it is known.
    resize(m_outerSize);
    move(spec.origin.x, spec.origin.y);
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
}

bool MainWindow::hasNativeWindow()
{
    // create() makes the native window while the widget is still hidden, so the check does not
    // depend on show().
    create();
    return windowHandle() != nullptr && windowHandle()->handle() != nullptr;
}

void MainWindow::attachContent(QWidget &content)
{
    layout()->addWidget(&content);
    content.setFocus();
}

bool MainWindow::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!m_outerSizeKept && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize))
        keepOuterSize();
    return QWidget::event(event);
}

void MainWindow::keepOuterSize()
{
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        return;
    // Set before resize(), which can send a resize event straight back into event(). With an outer
    // size of 1280x720 and a frame of 1 left, 1 right, 30 top and 1 bottom, the client becomes
    // 1278x689.
    m_outerSizeKept = true;
    resize(m_outerSize.shrunkBy(frame).expandedTo(minimumSize()));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closed();
}

} // namespace velto
