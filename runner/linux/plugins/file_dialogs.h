#pragma once

#include "engine_export.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

namespace velto::engine {

class PluginRegistrar;

// Lets the user pick image files, in a dialog over the main window.
class VELTO_ENGINE_EXPORT FileDialogs : public QObject
{
    Q_OBJECT

public:
    static constexpr char kRegistrationName[] = "velto.file_dialogs";
    static void registerWith(const PluginRegistrar &registrar);

    explicit FileDialogs(QWidget &window, QObject *parent = nullptr);

    // Several images at once; `done` gets their full paths, an empty list when the user cancels.
    // Returns at once: the dialog runs on the event loop.
    void pickImages(std::function<void(const QStringList &paths)> done);

private:
    QWidget &m_window;
};

} // namespace velto::engine
