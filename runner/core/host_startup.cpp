/*
 * Takes the host from console set-up through window creation and the message loop to its exit
 * code, calling the platform in a fixed order.
 */
#include "host_startup.h"

namespace velto::host {

int runHost(HostPlatform &platform)
{
    if (!platform.attachParentConsole() && platform.debuggerPresent())
        platform.openDebugConsole();
    platform.initializeMainThread();
    EngineProject project = engineProjectIn(platform.dataFolder());
    // Filled in before createMainWindow, which receives the finished project.
    project.entrypointArguments = platform.commandLineArgsUtf8();
    if (!platform.createMainWindow(project, kMainWindow))
        return kExitNoWindow;
    platform.quitWhenClosed();
    platform.runMessageLoop();
    platform.releaseMainThread();
    return kExitClosed;
}

} // namespace velto::host
