#pragma once

#include "engine_export.h"
#include "system_opener.h"

#include <QObject>

namespace velto::engine {

class PluginRegistrar;

// Opens web and mail links with the desktop. Links can come from other users' chat messages, so
// any other scheme (file:, javascript:, a program's own) is refused.
class VELTO_ENGINE_EXPORT UrlLauncher : public QObject
{
    Q_OBJECT

public:
    static constexpr char kRegistrationName[] = "velto.url_launcher";
    static void registerWith(const PluginRegistrar &registrar);

    explicit UrlLauncher(OpenUrl open, QObject *parent = nullptr);

    // False when the link is refused or the desktop could not open it.
    [[nodiscard]] bool launch(const QUrl &url) const;

private:
    OpenUrl m_open;
};

// http and https with a host, or mailto with an address.
[[nodiscard]] VELTO_ENGINE_EXPORT bool isLaunchable(const QUrl &url);

} // namespace velto::engine
