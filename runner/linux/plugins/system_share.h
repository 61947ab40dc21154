#pragma once

#include "engine_export.h"
#include "system_opener.h"

#include <QObject>

namespace velto::engine {

class PluginRegistrar;

// The desktop has no share sheet here: a shared text goes to the clipboard, a shared file goes to
// the clipboard as a file and its folder opens in the file manager, so the user can pass it on.
class VELTO_ENGINE_EXPORT SystemShare : public QObject
{
    Q_OBJECT

public:
    static constexpr char kRegistrationName[] = "velto.system_share";
    static void registerWith(const PluginRegistrar &registrar);

    explicit SystemShare(OpenUrl open, QObject *parent = nullptr);

    // The ways a shared file reached the user, so that the program can say which.
    struct SharedFile {
        bool copied = false;
        bool folderOpened = false;
    };

    // False when nothing could be done: the caller then reports a failure, not a share.
    [[nodiscard]] bool shareText(const QString &text) const;
    // Neither for anything but an existing file.
    [[nodiscard]] SharedFile shareFile(const QString &path) const;

private:
    OpenUrl m_open;
};

} // namespace velto::engine
