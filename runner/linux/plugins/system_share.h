#pragma once

#include "engine_export.h"

#include <QObject>

namespace velto::engine {

class PluginRegistrar;

// The desktop has no share sheet here: a shared text or picture goes to the clipboard, from where
// the user pastes it into the program it is meant for.
class VELTO_ENGINE_EXPORT SystemShare : public QObject
{
    Q_OBJECT

public:
    static constexpr char kRegistrationName[] = "velto.system_share";
    static void registerWith(const PluginRegistrar &registrar);

    using QObject::QObject;

    // False when nothing could be done: the caller then reports a failure, not a share.
    [[nodiscard]] bool shareText(const QString &text) const;
    // Puts the picture itself on the clipboard, for programs that take pictures, with its file's
    // address beside it, for those that take files. False for anything but a readable picture.
    [[nodiscard]] bool shareFile(const QString &path) const;
};

} // namespace velto::engine
