#pragma once

#include "engine_export.h"
#include "portal_file_chooser.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QWidget;

namespace velto::engine {

class PluginRegistrar;

// The kinds of file a pick offers first: by their MIME types, as the desktop's shared MIME database
// names them, and by the endings of their names, without the dot. The chooser offers every file
// as its other choice.
struct FileKinds {
    QStringList mimeTypes;
    QStringList endings;
};

// Lets the user pick image files over the main window: in the desktop's own chooser through the
// XDG desktop portal where one answers, else in Qt's dialog, sized to show its list. Either opens
// in the user's pictures folder.
class VELTO_ENGINE_EXPORT FileDialogs : public QObject
{
    Q_OBJECT

public:
    static constexpr char kRegistrationName[] = "velto.file_dialogs";
    static void registerWith(const PluginRegistrar &registrar);

    // The bus the portal is asked on, taken when the first pick comes.
    using BusSource = std::function<QDBusConnection()>;

    explicit FileDialogs(QWidget &window, BusSource bus = &QDBusConnection::sessionBus, QObject *parent = nullptr);

    // Several images at once, of the kinds the caller reads; `done` gets their full paths, an empty
    // list when the user cancels. Returns at once: the chooser runs on the event loop.
    void pickImages(const FileKinds &kinds, std::function<void(const QStringList &paths)> done);

private:
    void openOwnDialog(const FileKinds &kinds, std::function<void(const QStringList &paths)> done);

    QWidget &m_window;
    BusSource m_bus;
    PortalFileChooser *m_portal = nullptr;
    QPointer<QWidget> m_shield;
};

} // namespace velto::engine
