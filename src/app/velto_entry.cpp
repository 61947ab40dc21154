#include "velto_entry.h"

#include "app_startup.h"
#include "base/task_launcher.h"
#include "engine_facilities.h"
#include "providers/photos/photo_providers.h"
#include "state/container.h"
#include "velto_views.h"

// The engine is the host's library, not a layer of ours.
#include <engine.h>

#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

namespace {

QCoro::Task<> startApp(QPointer<velto::engine::Engine> engine)
{
    // The settings are in before the first view, so the first frame has the chosen look.
    velto::Startup startup = co_await velto::prepareStartup(velto::StartupSteps::standard());
    velto::engine::Engine *const host = engine.data();
    if (host == nullptr)
        co_return;
    QWidget &view = host->view();
    std::vector<velto::state::Override> overrides =
        velto::startupOverrides(startup.settings, std::move(startup.backendClient));
    overrides.push_back(velto::state::overrideValue(velto::systemFacilitiesProvider, velto::engineFacilities(*host)));
    auto container = std::make_unique<velto::state::Container>(std::move(overrides));
    new velto::VeltoViews(std::move(container), {&view}, &view);
    host->viewReady();
}

} // namespace

extern "C" int veltoAppMain(velto::engine::Engine *engine)
{
    if (engine == nullptr)
        return 1;
    velto::launchTask(startApp(engine), engine);
    return 0;
}
