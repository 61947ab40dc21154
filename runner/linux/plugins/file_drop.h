#pragma once

#include "engine_export.h"

#include <QObject>
#include <QStringList>

class QMimeData;
class QWidget;

namespace velto::engine {

class PluginRegistrar;

// Takes files dragged onto the engine's view. Only files on this computer are taken: dragged web
// links and other data are not accepted, so the user sees the drop refused.
class VELTO_ENGINE_EXPORT FileDrop : public QObject
{
    Q_OBJECT

public:
    static constexpr char kRegistrationName[] = "velto.file_drop";
    static void registerWith(const PluginRegistrar &registrar);

    // Watches `target`, which then accepts drops.
    explicit FileDrop(QWidget &target, QObject *parent = nullptr);

Q_SIGNALS:
    void filesDropped(const QStringList &paths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_target;
};

// The paths of the local files among the data's URLs, in their order.
[[nodiscard]] VELTO_ENGINE_EXPORT QStringList localFilesIn(const QMimeData *data);

} // namespace velto::engine
