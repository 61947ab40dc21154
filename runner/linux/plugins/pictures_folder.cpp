#include "pictures_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velto::engine {

QString picturesFolder()
{
    // Qt names ~/Pictures also when the folder was never made.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

} // namespace velto::engine
