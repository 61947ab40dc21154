#include "deep_link_channel.h"
#include "deep_links.h"
#include "host_startup.h"
#include "linux_platform.h"
#include "program_identity.h"

#include <QApplication>

namespace {

// A start with a link while the program runs gives the link to the running instance and ends.
bool handedToRunningInstance(const std::vector<std::string> &arguments)
{
    const std::optional<QUrl> link = velto::engine::deepLinkIn(arguments);
    if (!link)
        return false;
    const std::optional<QString> socket = velto::engine::DeepLinkChannel::socketPath();
    return socket && velto::engine::DeepLinkChannel::handOver(*socket, *link);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    velto::setProgramIdentity();
    velto::LinuxPlatform platform(application, velto::FirstFrameWatch::kDefaultLimit);
    if (handedToRunningInstance(platform.commandLineArgsUtf8()))
        return velto::host::kExitClosed;
    return velto::host::runHost(platform);
}
