#include "url_launcher.h"

#include "engine.h"

namespace velto::engine {

void UrlLauncher::registerWith(const PluginRegistrar &registrar)
{
    registrar.publish(new UrlLauncher(&openWithDesktop));
}

UrlLauncher::UrlLauncher(OpenUrl open, QObject *parent) : QObject(parent), m_open(std::move(open)) {}

bool UrlLauncher::launch(const QUrl &url) const
{
    return isLaunchable(url) && m_open(url);
}

bool isLaunchable(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    if (scheme == u"http" || scheme == u"https")
        return !url.host().isEmpty();
    return scheme == u"mailto" && !url.path().isEmpty();
}

} // namespace velto::engine
