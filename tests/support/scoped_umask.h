#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace velto::test {

// Sets the process's umask for as long as it lives.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask) : m_previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_previous); }
    ScopedUmask(const ScopedUmask &) = delete;
    ScopedUmask &operator=(const ScopedUmask &) = delete;

private:
    mode_t m_previous;
};

// The permission bits of a file or folder in octal ("0600"), or "missing", so that a failure
// reads the way a person checks it with ls.
[[nodiscard]] inline std::string fileMode(const QString &path)
{
    struct stat info {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return "missing";
    return QStringLiteral("%1").arg(info.st_mode & 07777, 4, 8, QLatin1Char('0')).toStdString();
}

} // namespace velto::test
