#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace velto::test {

// A file the build puts beside the test executables (its bin folder), found at run time: a build
// path compiled in would keep a clone in another folder from hitting the compiler cache.
[[nodiscard]] inline QString builtFile(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name);
}

// The build folder that holds the bin folder.
[[nodiscard]] inline QString buildFolder()
{
    return QDir::cleanPath(builtFile(QStringLiteral("..")));
}

} // namespace velto::test
