#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace velto {

// What this program keeps (a calendar, photos, settings, a session) is for its user's eyes alone.
inline constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions kOwnerOnlyFolder = kOwnerOnlyFile | QFileDevice::ExeOwner;

// Makes sure `folder` exists, with any missing parents; the one place where the program makes the
// folders it keeps files in. Every folder it makes, a parent as much as the folder itself, is made
// enterable by its owner alone, whatever the process's umask; a folder that is there already keeps
// its mode. False when it cannot be made.
[[nodiscard]] bool makeDataFolder(const QString &folder);

// Takes away what others may do with the folder and everything in it, as an earlier version or a
// wide umask may have left them: folders become 0700 and files 0600 at most, their owner's own
// bits kept. Only what the user owns is changed, no symbolic link is followed, and whatever
// cannot be changed stays as it is.
void keepPrivate(const QString &folder);

// Replaces the file with `contents` at once, readable by its owner alone, making its folder when it
// is missing. When this fails the file is as it was.
[[nodiscard]] bool writePrivateFile(const QString &path, const QByteArray &contents);

} // namespace velto
