#include "velto_entry.h"

#include "app_startup.h"
#include "state/container.h"
#include "velto_views.h"

#include <QCoreApplication>
#include <QWidget>

#include <QCoro/QCoroTask>

extern "C" int veltoAppMain(QWidget *mainWindow)
{
    if (mainWindow == nullptr)
        return 1;
    // Names the application data folder.
    QCoreApplication::setApplicationName(QStringLiteral("velto"));
    // The host shows its window once this returns: the settings are in before the first frame.
    const velto::StartupSettings settings = QCoro::waitFor(velto::prepareStartup(velto::StartupSteps::standard()));
    new velto::VeltoViews(std::make_unique<velto::state::Container>(velto::startupOverrides(settings)), {mainWindow},
                          mainWindow);
    return 0;
}
