#include "system_zone.h"

#include <QFileSystemWatcher>
#include <QtGlobal>

#include <ctime>

namespace velto {

namespace {

// glibc's default zone file; named with the leading colon, Qt too reads it as the system's zone.
constexpr char kZoneFolder[] = "/etc";
constexpr char kZoneFile[] = "/etc/localtime";
constexpr char kNamedZone[] = ":/etc/localtime";

} // namespace

void reloadSystemZone()
{
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    // Unset, the C library compares the file with the one it read and reads it again when it
    // changed; named again, it stops looking. Both name the same file, so no conversion meanwhile
    // sees another zone.
    qunsetenv("TZ");
    tzset();
    qputenv("TZ", kNamedZone);
#endif
}

void followSystemZone(QObject &owner)
{
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", kNamedZone);
    // The folder tells of a link to another zone put in the file's place, the file of a change
    // written into it.
    auto *watch = new QFileSystemWatcher(&owner);
    watch->addPaths({QString::fromLatin1(kZoneFolder), QString::fromLatin1(kZoneFile)});
    const auto changed = [watch] {
        reloadSystemZone();
        // A file replaced is no longer watched: watch the new one.
        if (!watch->files().contains(QString::fromLatin1(kZoneFile)))
            watch->addPath(QString::fromLatin1(kZoneFile));
    };
    QObject::connect(watch, &QFileSystemWatcher::directoryChanged, watch, changed);
    QObject::connect(watch, &QFileSystemWatcher::fileChanged, watch, changed);
#else
    Q_UNUSED(owner);
#endif
}

} // namespace velto
