#include "private_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <unistd.h>

namespace velto {

bool makeDataFolder(const QString &folder)
{
    // Not mkpath, which gives the parents it makes the umask's mode: the data folder itself is made
    // on the way to whichever of its folders a first start needs first.
    QStringList missing;
    for (QString path = QDir::cleanPath(QDir().absoluteFilePath(folder)); !QFileInfo(path).isDir();
         path = QFileInfo(path).absolutePath())
        missing.prepend(path);
    for (const QString &path : std::as_const(missing)) {
        // The umask can only take bits away, so the folder is never open to others, not even for a
        // moment; setting the mode again gives back what an unusual umask took from the owner.
        if (QDir().mkdir(path, kOwnerOnlyFolder)) {
            if (!QFile::setPermissions(path, kOwnerOnlyFolder))
                return false;
        } else if (!QFileInfo(path).isDir()) {
            // Another thread may have made it meanwhile: the database and the preferences start together.
            return false;
        }
    }
    return true;
}

namespace {

constexpr QFileDevice::Permissions kGroupAndOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                     QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                     QFileDevice::WriteOther | QFileDevice::ExeOther;

void narrowToOwner(const QFileInfo &entry)
{
    if (entry.isSymLink() || entry.ownerId() != ::geteuid() || !(entry.permissions() & kGroupAndOthers))
        return;
    QFile::setPermissions(entry.filePath(), entry.permissions() & kOwnerOnlyFolder);
}

} // namespace

void keepPrivate(const QString &folder)
{
    const QFileInfo top(folder);
    if (!top.isDir() || top.isSymLink())
        return;
    narrowToOwner(top);
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        narrowToOwner(entries.fileInfo());
    }
}

bool writePrivateFile(const QString &path, const QByteArray &contents)
{
    if (!makeDataFolder(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows in write()'s count: Qt 6.4's commit()
    // misses a flush that falls short and puts the cut-off file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Set on the temporary file, so the name never points at a file others can read.
    if (!file.setPermissions(kOwnerOnlyFile))
        return false;
    return file.write(contents) == contents.size() && file.commit();
}

} // namespace velto
