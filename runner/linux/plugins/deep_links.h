#pragma once

#include "engine_export.h"

#include <QObject>
#include <QUrl>

#include <optional>
#include <string>
#include <vector>

namespace velto::engine {

class DeepLinkChannel;
class PluginRegistrar;

// Links of the program's own scheme ("velto:…"): the one the program was started with, and those a
// later start hands over while this instance runs (the desktop entry registers the scheme).
class VELTO_ENGINE_EXPORT DeepLinks : public QObject
{
    Q_OBJECT

public:
    static constexpr char kRegistrationName[] = "velto.deep_links";
    static void registerWith(const PluginRegistrar &registrar);

    // Receives through `channel` when one is given; takes it over.
    DeepLinks(std::optional<QUrl> initialLink, DeepLinkChannel *channel, QObject *parent = nullptr);

    [[nodiscard]] const std::optional<QUrl> &initialLink() const { return m_initialLink; }

Q_SIGNALS:
    void linkReceived(const QUrl &link);

private:
    std::optional<QUrl> m_initialLink;
};

// The text as a link of the program's scheme; none for any other text.
[[nodiscard]] VELTO_ENGINE_EXPORT std::optional<QUrl> deepLinkFrom(const QString &text);
// The first argument that is such a link.
[[nodiscard]] VELTO_ENGINE_EXPORT std::optional<QUrl> deepLinkIn(const std::vector<std::string> &arguments);

} // namespace velto::engine
