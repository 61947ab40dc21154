#include "program_identity.h"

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
    QIcon icon;
    for (const QFileInfo &size : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(size.filePath());
    QApplication::setWindowIcon(icon);
}

} // namespace velto
