/*
 * Drives a real Engine through its whole life: native plugins are registered into it, frames are
 * announced, its end is asked for and it is destroyed. The fixture gives each test a fresh engine
 * holding one link and a runtime folder of its own. NotingRegistry hands each plugin on to the
 * host's registry and then asks the engine which known names it can now find, so the order
 * compared is the one the engine shows.
 */
#include "clipboard_images.h"
#include "deep_links.h"
#include "engine.h"
#include "engine_plugin_registry.h"
#include "file_dialogs.h"
#include "file_drop.h"
#include "native_plugins.h"
#include "support/built_file.h"
#include "support/scoped_environment.h"
#include "system_share.h"
#include "url_launcher.h"

#include <QLibrary>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace velto::engine;
using velto::host::NativePlugin;

// The whole list is compared in order, so a change to the host's registration order has to be made
// here too.
const QStringList kRegistrationNames{
    QString::fromLatin1(DeepLinks::kRegistrationName),   QString::fromLatin1(FileDrop::kRegistrationName),
    QString::fromLatin1(FileDialogs::kRegistrationName), QString::fromLatin1(ClipboardImages::kRegistrationName),
    QString::fromLatin1(SystemShare::kRegistrationName), QString::fromLatin1(UrlLauncher::kRegistrationName)};

// Registers through the host's registry and notes the name each plugin published itself under.
class NotingRegistry : public velto::host::PluginRegistry
{
public:
    explicit NotingRegistry(Engine &engine) : m_engine(engine), m_host(engine) {}

    void registerPlugin(NativePlugin plugin) override
    {
        m_host.registerPlugin(plugin);
        // A name is noted at the first call after which the engine finds it. Earlier plugins are
        // found again on later calls, and the check on `published` keeps them from being listed
        // twice.
        for (const QString &name : kRegistrationNames) {
            if (m_engine.pluginNamed(name) != nullptr && !published.contains(name))
                published.append(name);
        }
    }

    QStringList published;

private:
    Engine &m_engine;
    velto::EnginePluginRegistry m_host;
};

class EngineTest : public testing::Test
{
protected:
    // The deep-link plugin makes its socket in the runtime folder.
    QTemporaryDir m_runtime;
    // Built after the folder whose path it reads and before the engine, and destroyed in reverse,
    // so the variable and the folder outlast the engine.
    velto::test::ScopedEnvironment m_runtimeVariable{"XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit()};
    Engine m_engine{{"velto://open"}};
};

TEST_F(EngineTest, RegistersTheSixPluginsOnceInTheFixedOrderUnderTheirOwnNames)
{
    NotingRegistry registry(m_engine);
    velto::host::registerNativePlugins(registry);
    EXPECT_EQ(registry.published, kRegistrationNames);
    ASSERT_NE(m_engine.plugin<DeepLinks>(), nullptr);
    EXPECT_EQ(m_engine.plugin<DeepLinks>()->initialLink(), QUrl(u"velto://open"_s));
}

TEST_F(EngineTest, AnotherModuleFindsThePluginsTheHostRegistered)
{
    NotingRegistry registry(m_engine);
    velto::host::registerNativePlugins(registry);
    QLibrary probe(velto::test::builtFile(QStringLiteral(VELTO_ENGINE_PROBE)));
    using PluginsFound = int (*)(Engine *);
    // The cast is unchecked: a change to the probe function's signature has to be made in
    // `PluginsFound` as well.
    const auto pluginsFound = reinterpret_cast<PluginsFound>(probe.resolve("pluginsFound"));
    ASSERT_NE(pluginsFound, nullptr) << probe.errorString().toStdString();
    EXPECT_EQ(pluginsFound(&m_engine), 6);
}

TEST_F(EngineTest, CallsTheNextFrameCallbackOnceAndOnlyOnceSet)
{
    // This frame comes before there is a callback and must not be saved up for it: the count is
    // still 0 once the callback is set, and the two later frames bring it to 1.
    m_engine.viewReady();
    int calls = 0;
    m_engine.setNextFrameCallback([&calls] { ++calls; });
    EXPECT_EQ(calls, 0);
    m_engine.viewReady();
    m_engine.viewReady();
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineTest, EndsAtOnceWithoutAnEndHandler)
{
    int ended = 0;
    m_engine.end([&ended] { ++ended; });
    EXPECT_EQ(ended, 1);
}

// The host ends the process only once the application has finished what it holds.
TEST_F(EngineTest, EndsWhenTheApplicationHasFinishedAndOnlyOnce)
{
    std::function<void()> finish;
    int asked = 0;
    m_engine.setEndHandler([&](std::function<void()> finished) {
        ++asked;
        // Kept instead of called, so the test plays an application that still has work to do.
        finish = std::move(finished);
    });
    int ended = 0;
    m_engine.end([&ended] { ++ended; });
    // A second request while the first is pending must not ask the application again. Both
    // callbacks raise the same counter, so a final count of 1 means just one of them ran.
    m_engine.end([&ended] { ++ended; });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(finish);
    finish();
    EXPECT_EQ(ended, 1);
}

TEST_F(EngineTest, ReleasingTheEngineReleasesItsViewAndPlugins)
{
    auto engine = std::make_unique<Engine>(std::vector<std::string>{});
    QWidget window;
    window.setObjectName(u"window"_s);
    // The window becomes the view's parent and is still alive at the reset below, so a view that
    // is gone by then was released by the engine.
    engine->view().setParent(&window);
    UrlLauncher::registerWith(engine->registrarFor(QString::fromLatin1(UrlLauncher::kRegistrationName)));
    const QPointer<QWidget> view(&engine->view());
    const QPointer<UrlLauncher> launcher(engine->plugin<UrlLauncher>());
    // Without this check a launcher that was never registered would pass the last expectation.
    ASSERT_NE(launcher, nullptr);
    engine.reset();
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(launcher, nullptr);
}

} // namespace
