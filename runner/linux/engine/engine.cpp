/*
 * Keeps the view, the plugins by name and the two callbacks through which host and application
 * meet. The host sets the frame callback that viewReady() fires, while the application sets the
 * end handler that end() calls.
 */
#include "engine.h"

#include <QWidget>

namespace velto::engine {

Engine::Engine(std::vector<std::string> arguments, QObject *parent)
    : QObject(parent), m_arguments(std::move(arguments)), m_view(new QWidget)
{
    m_view->setObjectName(QStringLiteral("engine-view"));
}

Engine::~Engine()
{
    // The view may sit in the host's window by now; it goes with the engine all the same.
    delete m_view.data();
}

PluginRegistrar Engine::registrarFor(const QString &name)
{
    return PluginRegistrar(*this, name);
}

QObject *Engine::pluginNamed(const QString &name) const
{
    // An unknown name and a plugin already deleted both give null.
    return m_plugins.value(name).data();
}

void Engine::setNextFrameCallback(std::function<void()> callback)
{
    m_nextFrame = std::move(callback);
}

void Engine::viewReady()
{
    // The callback is taken out before it runs, so a second report finds none and does nothing.
    if (const std::function<void()> callback = std::exchange(m_nextFrame, {}))
        callback();
}

void Engine::setEndHandler(EndHandler handler)
{
    m_endHandler = std::move(handler);
}

void Engine::end(std::function<void()> ended)
{
    // The flag stays set, so the `ended` of a later call is dropped and never runs.
    if (std::exchange(m_ending, true))
        return;
    if (m_endHandler)
        m_endHandler(std::move(ended));
    else
        ended();
}

void Engine::publish(const QString &name, QObject *plugin)
{
    // Parenting makes the plugin go with the engine; the hash holds only a guarded pointer.
    plugin->setParent(this);
    m_plugins.insert(name, plugin);
}

} // namespace velto::engine
