#pragma once

#include "native_plugins.h"

namespace velto {

namespace engine {
class Engine;
}

// Registers each of the host's plugins with the engine, under the plugin's own registration name.
class EnginePluginRegistry : public host::PluginRegistry
{
public:
    explicit EnginePluginRegistry(engine::Engine &engine) : m_engine(engine) {}

    void registerPlugin(host::NativePlugin plugin) override;

private:
    engine::Engine &m_engine;
};

} // namespace velto
