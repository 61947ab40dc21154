/*
 * Lets a widget take dragged local files through an event filter, without subclassing it.
 * Entering, moving and dropping all go by localFilesIn(): a mix of files and web links is accepted
 * and its files alone are reported, while data without a local file is ignored.
 */
#include "file_drop.h"

#include "engine.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace velto::engine {

void FileDrop::registerWith(const PluginRegistrar &registrar)
{
    registrar.publish(new FileDrop(registrar.view()));
}

FileDrop::FileDrop(QWidget &target, QObject *parent) : QObject(parent), m_target(target)
{
    m_target.setAcceptDrops(true);
    m_target.installEventFilter(this);
}

bool FileDrop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_target)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (localFilesIn(drag->mimeData()).isEmpty())
            drag->ignore();
        else
            drag->acceptProposedAction();
        // Also true for a refused drag: otherwise the target's own handler would run and could
        // change the answer.
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList paths = localFilesIn(drop->mimeData());
        if (paths.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        Q_EMIT filesDropped(paths);
        return true;
    }
    default:
        return false;
    }
}

QStringList localFilesIn(const QMimeData *data)
{
    QStringList paths;
    if (data == nullptr)
        return paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace velto::engine
