/*
 * Recognises links of the program's scheme and joins their two sources: the start arguments,
 * searched once at registration, and a channel whose links are repeated as this object's own
 * signal. Without a socket path there is no channel, and the initial link is the only one.
 */
#include "deep_links.h"

#include "deep_link_channel.h"
#include "engine.h"

#include <QWidget>

namespace velto::engine {

namespace {
constexpr QLatin1StringView kScheme("velto");
} // namespace

void DeepLinks::registerWith(const PluginRegistrar &registrar)
{
    DeepLinkChannel *channel = nullptr;
    if (const std::optional<QString> path = DeepLinkChannel::socketPath())
        channel = new DeepLinkChannel(*path);
    auto *links = new DeepLinks(deepLinkIn(registrar.arguments()), channel);
    // A link from another start brings the window forward, as a browser does for a new tab.
    QWidget *window = registrar.view().window();
    // The window is the connection's context object, so the lambda is no longer called once the
    // window is gone.
    connect(links, &DeepLinks::linkReceived, window, [window] {
        window->raise();
        window->activateWindow();
    });
    registrar.publish(links);
}

DeepLinks::DeepLinks(std::optional<QUrl> initialLink, DeepLinkChannel *channel, QObject *parent)
    : QObject(parent), m_initialLink(std::move(initialLink))
{
    if (channel == nullptr)
        return;
    channel->setParent(this);
    connect(channel, &DeepLinkChannel::linkReceived, this, &DeepLinks::linkReceived);
    // Listening waits for the event loop, after the start's own work.
    QMetaObject::invokeMethod(
        channel, [channel] { (void)channel->listen(); }, Qt::QueuedConnection);
}

std::optional<QUrl> deepLinkFrom(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != kScheme || (url.host().isEmpty() && url.path().isEmpty()))
        return std::nullopt;
    return url;
}

std::optional<QUrl> deepLinkIn(const std::vector<std::string> &arguments)
{
    for (const std::string &argument : arguments) {
        if (std::optional<QUrl> link = deepLinkFrom(QString::fromStdString(argument)))
            return link;
    }
    return std::nullopt;
}

} // namespace velto::engine
