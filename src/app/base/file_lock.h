#pragma once

#include <QString>

#include <chrono>

namespace velto {

// An exclusive lock on a lock file, shared by every process that takes one on the same file: while
// one holds it, the others wait. It is let go with the object, or by the system when the process
// ends first, so a program killed while holding it leaves nothing to clear up. The lock file is
// made, empty and readable by its owner alone, the first time, and stays: taking the lock writes
// nothing, so it works on a full disk as well.
class FileLock
{
public:
    // Waits up to `patience` for the lock on `path`.
    FileLock(const QString &path, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // False when the file could not be made or opened, or another holder kept the lock too long.
    [[nodiscard]] bool isHeld() const { return m_held; }

private:
    int m_descriptor = -1;
    bool m_held = false;
};

} // namespace velto
