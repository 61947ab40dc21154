#pragma once

#include "engine_export.h"
#include "system_opener.h"

#include <QObject>

#include <optional>

namespace velto::engine {

class PluginRegistrar;

// Opens web and mail links with the desktop. Links can come from other users' chat messages, so
// any other scheme (file:, javascript:, a program's own) is refused, and a mail link reaches the
// mail program with its recipient and its subject, body and cc alone: fields such as "attach"
// would have it pick up a file of this computer.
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

// The link as the desktop may be handed it: http and https with a host as they are, mailto with an
// address and only the fields above; none for anything else.
[[nodiscard]] VELTO_ENGINE_EXPORT std::optional<QUrl> launchableUrl(const QUrl &url);

} // namespace velto::engine
