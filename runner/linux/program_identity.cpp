#include "program_identity.h"

#include "png_icon_engine.h"
#include "program_version.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace velto {

void setProgramIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("velto"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTO_VERSION_TEXT));
    QCoreApplication::setOrganizationDomain(QStringLiteral("velto.com"));
    // Lets a Wayland desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("velto"));
    // The files are named by their sizes ("velto-48.png").
    QMap<int, QString> files;
    for (const QFileInfo &file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        files.insert(file.completeBaseName().section(u'-', -1).toInt(), file.filePath());
    QApplication::setWindowIcon(QIcon(new PngIconEngine(std::move(files))));
}

} // namespace velto
