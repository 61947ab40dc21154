#include "linux_platform.h"

#include "close_on_signal.h"
#include "engine_plugin_registry.h"
#include "first_frame_report.h"
#include "native_plugins.h"

#include <QTimer>

namespace velto {

LinuxPlatform::LinuxPlatform(QApplication &application, std::chrono::milliseconds firstFrameLimit)
    : m_application(application), m_firstFrameLimit(firstFrameLimit)
{
}

// The engine and its view go before the window they sit in.
LinuxPlatform::~LinuxPlatform()
{
    m_firstFrame.reset();
    m_engine.reset();
}

host::DataFolder LinuxPlatform::dataFolder()
{
    return {.path = QCoreApplication::applicationDirPath().toStdU16String(), .separator = u'/'};
}

std::vector<std::string> LinuxPlatform::commandLineArgsUtf8()
{
    // Qt decoded the arguments from the locale's encoding; the engine takes them as UTF-8.
    const QStringList arguments = QCoreApplication::arguments();
    std::vector<std::string> utf8;
    for (qsizetype at = 1; at < arguments.size(); ++at)
        utf8.push_back(arguments[at].toStdString());
    return utf8;
}

bool LinuxPlatform::createMainWindow(const host::EngineProject &project, const host::MainWindowSpec &spec)
{
    m_window = std::make_unique<MainWindow>(spec);
    if (!m_window->hasNativeWindow())
        return false;
    const std::optional<AppLibrary> library = AppLibrary::load(QString::fromStdU16String(project.appLibraryPath));
    if (!library)
        return false;
    m_engine = std::make_unique<engine::Engine>(project.entrypointArguments);
    EnginePluginRegistry registry(*m_engine);
    host::registerNativePlugins(registry);
    m_window->attachContent(m_engine->view());
    reportFirstFrame(*m_window);
    m_firstFrame = std::make_unique<FirstFrameWatch>(
        *m_window, m_firstFrameLimit, FirstFrameWatch::eventLoopSchedule(*m_window), FirstFrameWatch::standardError());
    m_engine->setNextFrameCallback([watch = m_firstFrame.get()] { watch->frameDrawn(); });
    return library->start(*m_engine);
}

void LinuxPlatform::quitWhenClosed()
{
    // The window goes at once; the process ends only once the application has written what it
    // holds, so Qt must not end it as the last window closes.
    m_application.setQuitOnLastWindowClosed(false);
    QObject::connect(m_window.get(), &MainWindow::closed, m_window.get(), [this] { endApplication(); });
    new CloseOnSignal(*m_window);
}

void LinuxPlatform::endApplication()
{
    QTimer::singleShot(kEndLimit, &m_application, &QCoreApplication::quit);
    m_engine->end([] { QCoreApplication::quit(); });
}

void LinuxPlatform::runMessageLoop()
{
    (void)m_application.exec();
}

} // namespace velto
