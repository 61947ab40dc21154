#pragma once

#include "engine_export.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace velto::engine {

// One rule of a file filter the portal offers: a glob pattern or a MIME type.
struct PortalFilterRule {
    enum Kind : uint { glob = 0, mimeType = 1 };
    uint kind = mimeType;
    QString pattern;

    friend bool operator==(const PortalFilterRule &, const PortalFilterRule &) = default;
};

// A named filter of the chooser, as the portal takes it: (sa(us)).
struct PortalFilter {
    QString name;
    QList<PortalFilterRule> rules;

    friend bool operator==(const PortalFilter &, const PortalFilter &) = default;
};

VELTO_ENGINE_EXPORT QDBusArgument &operator<<(QDBusArgument &argument, const PortalFilterRule &rule);
VELTO_ENGINE_EXPORT const QDBusArgument &operator>>(const QDBusArgument &argument, PortalFilterRule &rule);
VELTO_ENGINE_EXPORT QDBusArgument &operator<<(QDBusArgument &argument, const PortalFilter &filter);
VELTO_ENGINE_EXPORT const QDBusArgument &operator>>(const QDBusArgument &argument, PortalFilter &filter);

// What to ask the chooser for.
struct FileChoice {
    QString title;
    // The filters it offers, the first one chosen as it opens.
    QList<PortalFilter> filters;
    // The folder it opens in.
    QString folder;
    bool multiple = true;
};

// The desktop's own file chooser, asked for through the XDG desktop portal on a session bus: the
// dialog the user knows from the rest of the desktop, in the desktop's language. Asks for one
// choice at a time; a choice still open when the chooser goes is closed with it.
class VELTO_ENGINE_EXPORT PortalFileChooser : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        chosen,
        // The user cancelled, or the chooser was closed another way.
        cancelled,
        // No bus, no portal or no file chooser behind it: nothing was shown.
        unavailable,
    };
    using Done = std::function<void(Outcome outcome, const QStringList &paths)>;

    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.FileChooser");

    explicit PortalFileChooser(QDBusConnection bus, QObject *parent = nullptr);
    ~PortalFileChooser() override;

    // Opens the chooser over the window the portal knows as `parentWindow` ("" for none). `done`
    // comes once, later, with the full paths of the chosen local files in the chooser's order.
    void openFiles(const FileChoice &choice, const QString &parentWindow, Done done);
    [[nodiscard]] bool isOpen() const { return static_cast<bool>(m_done); }

    // The object path the portal answers a request of this token from this bus name on.
    [[nodiscard]] static QString requestPath(const QString &uniqueName, const QString &token);

private Q_SLOTS:
    void onResponse(uint response, const QVariantMap &results);

private:
    void listenOn(const QString &handle);
    void stopListening();
    void finish(Outcome outcome, const QStringList &paths = {});

    QDBusConnection m_bus;
    QString m_handle;
    Done m_done;
    quint64 m_request = 0;
};

} // namespace velto::engine

Q_DECLARE_METATYPE(velto::engine::PortalFilterRule)
Q_DECLARE_METATYPE(velto::engine::PortalFilter)
