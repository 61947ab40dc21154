/*
 * Reads and rewrites one preference file. An update makes the folder, takes the lock, reads, edits
 * and writes in that order, so no other instance that takes the lock can save between the read and
 * the write. A step that fails ends the update with no result.
 */
#include "preference_file.h"

#include "base/file_lock.h"
#include "base/private_files.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// Another instance holds the lock for one read and one write of a small file.
constexpr std::chrono::seconds kLockPatience{5};

} // namespace

PreferenceFile::PreferenceFile(QString path) : m_path(std::move(path)) {}

PreferenceFile::Snapshot PreferenceFile::read() const
{
    QFile file(m_path);
    // A file that fails to open but exists is told apart from a missing one, because an update may
    // create the second but must not replace the first.
    if (!file.open(QIODevice::ReadOnly))
        return {.state = QFileInfo::exists(m_path) ? State::unreadable : State::missing};
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {.state = State::unreadable};
    std::optional<PreferenceDocument> values = decodePreferences(text);
    if (!values)
        return {.state = State::corrupt};
    return {.state = State::loaded, .values = std::move(*values)};
}

std::optional<PreferenceFile::Snapshot> PreferenceFile::update(const Edit &edit) const
{
    if (!makeDataFolder(QFileInfo(m_path).absolutePath()))
        return std::nullopt;
    const FileLock lock(m_path + u".lock"_s, kLockPatience);
    if (!lock.isHeld())
        return std::nullopt;
    Snapshot current = read();
    if (current.state == State::unreadable)
        return std::nullopt;
    const bool corrupt = current.state == State::corrupt;
    // A corrupt file reads as an empty document and is replaced even when the edit changes
    // nothing; otherwise an unchanged document is not written.
    if (!edit(current.values) && !corrupt)
        return current;
    // Moved before the write, which would otherwise replace the only copy.
    if (corrupt && !moveAside())
        return std::nullopt;
    if (!writePrivateFile(m_path, encodePreferences(current.values)))
        return std::nullopt;
    current.state = State::loaded;
    return current;
}

bool PreferenceFile::moveAside() const
{
    const QString base = m_path + u".broken"_s;
    for (int n = 1;; ++n) {
        const QString target = n == 1 ? base : base + u"-%1"_s.arg(n);
        if (!QFileInfo::exists(target))
            return QFile::rename(m_path, target);
    }
}

} // namespace velto
