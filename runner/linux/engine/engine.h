#pragma once

#include "engine_export.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace velto::engine {

class PluginRegistrar;

// The engine of the main window: the view the application library draws into, the plugins the
// host registered for it, and the hand-over of the first frame. The host makes it and gives it to
// the application library's entry point; releasing it releases the view and the plugins.
class VELTO_ENGINE_EXPORT Engine : public QObject
{
    Q_OBJECT

public:
    // `arguments` are the entry point's, in UTF-8.
    explicit Engine(std::vector<std::string> arguments, QObject *parent = nullptr);
    ~Engine() override;

    [[nodiscard]] QWidget &view() const { return *m_view; }
    [[nodiscard]] const std::vector<std::string> &arguments() const { return m_arguments; }

    // The registrar the plugin registered under `name` publishes itself through.
    [[nodiscard]] PluginRegistrar registrarFor(const QString &name);
    // The plugin registered under `Plugin::kRegistrationName`, if any.
    template <typename Plugin>
    [[nodiscard]] Plugin *plugin() const
    {
        return qobject_cast<Plugin *>(pluginNamed(QString::fromLatin1(Plugin::kRegistrationName)));
    }
    [[nodiscard]] QObject *pluginNamed(const QString &name) const;

    // The host's: called once, when the application reports its first view in place.
    void setNextFrameCallback(std::function<void()> callback);
    // The application's: its first view is in place and can be drawn.
    void viewReady();

    // The application's: what it must finish before the process ends (what its windows hold
    // written, its files closed). The handler calls `finished` once it has.
    using EndHandler = std::function<void(std::function<void()> finished)>;
    void setEndHandler(EndHandler handler);
    // The host's: asks the application to finish; `ended` runs once it has, at once when it set no
    // handler. Asked again meanwhile, it does nothing more.
    void end(std::function<void()> ended);

private:
    friend class PluginRegistrar;
    void publish(const QString &name, QObject *plugin);

    std::vector<std::string> m_arguments;
    QPointer<QWidget> m_view;
    QHash<QString, QPointer<QObject>> m_plugins;
    std::function<void()> m_nextFrame;
    EndHandler m_endHandler;
    bool m_ending = false;
};

// What one plugin gets at registration: the engine's view and arguments, and the place to publish
// itself under its registration name.
class VELTO_ENGINE_EXPORT PluginRegistrar
{
public:
    PluginRegistrar(Engine &engine, QString name) : m_engine(engine), m_name(std::move(name)) {}

    [[nodiscard]] QWidget &view() const { return m_engine.view(); }
    [[nodiscard]] const std::vector<std::string> &arguments() const { return m_engine.arguments(); }
    // The engine owns the plugin from now on.
    void publish(QObject *plugin) const { m_engine.publish(m_name, plugin); }

private:
    Engine &m_engine;
    QString m_name;
};

} // namespace velto::engine
