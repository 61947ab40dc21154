#include "velto_entry.h"

#include "app_startup.h"
#include "base/pending_writes.h"
#include "base/system_zone.h"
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

// Closes the views while the graph still stands, so that what they hold (a memo being typed) is
// written over it, then lets the graph go, closing the store, and waits until every write is done.
QCoro::Task<> endApp(QPointer<velto::VeltoViews> views, std::function<void()> finished)
{
    if (views) {
        views->closeViews();
        co_await velto::writesFinished();
    }
    delete views.data();
    co_await velto::writesFinished();
    finished();
}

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
    const QPointer<velto::VeltoViews> views = new velto::VeltoViews(std::move(container), {&view}, &view);
    host->setEndHandler(
        [views](std::function<void()> finished) { velto::launchTask(endApp(views, std::move(finished))); });
    host->viewReady();
}

} // namespace

extern "C" int veltoAppMain(velto::engine::Engine *engine)
{
    if (engine == nullptr)
        return 1;
    // Before the first date is read: rows and days convert many times, each one cheap this way.
    velto::followSystemZone(*engine);
    velto::launchTask(startApp(engine), engine);
    return 0;
}
