#include "linked_libraries.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

namespace {

[[nodiscard]] QString outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

[[nodiscard]] QStringList neededNames(const QString &file)
{
    static const QRegularExpression needed(uR"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"_s);
    QStringList names;
    for (const QRegularExpressionMatch &match : needed.globalMatch(outputOf(u"readelf"_s, {u"-d"_s, u"-W"_s, file})))
        names.append(match.captured(1));
    return names;
}

// From lines such as "libz.so.1 => /lib/x86_64-linux-gnu/libz.so.1 (0x…)", and the loader's own,
// which ldd gives by its path alone.
[[nodiscard]] QHash<QString, QString> loaderPaths(const QString &file)
{
    static const QRegularExpression resolved(uR"(^\s*(?:(\S+) => )?(/\S+) \(0x)"_s,
                                             QRegularExpression::MultilineOption);
    QHash<QString, QString> paths;
    for (const QRegularExpressionMatch &match : resolved.globalMatch(outputOf(u"ldd"_s, {file}))) {
        const QString path = match.captured(2);
        paths.insert(match.hasCaptured(1) ? match.captured(1) : QFileInfo(path).fileName(), path);
    }
    return paths;
}

// The names dpkg may know a library file by: with /usr merged into /, a package lists either
// /lib/… or /usr/lib/…, and the loader may give the other, or the link to the versioned file.
[[nodiscard]] QStringList dpkgNames(const QString &path)
{
    QStringList names;
    for (const QString &name : {path, QFileInfo(path).canonicalFilePath()}) {
        names.append(name);
        names.append(name.startsWith(u"/usr/"_s) ? name.mid(4) : u"/usr"_s + name);
    }
    return names;
}

// The package of each path dpkg knows, from lines such as "zlib1g:amd64: /lib/x86_64-linux-gnu/libz.so.1".
[[nodiscard]] QHash<QString, QString> packagesOf(const QStringList &paths)
{
    static const QRegularExpression owned(uR"(^([^:\s,]+)(?::[^:\s,]+)?: (/.+)$)"_s,
                                          QRegularExpression::MultilineOption);
    QHash<QString, QString> packages;
    for (const QRegularExpressionMatch &match :
         owned.globalMatch(outputOf(u"dpkg-query"_s, QStringList{u"-S"_s} + paths)))
        packages.insert(match.captured(2), match.captured(1));
    return packages;
}

} // namespace

QList<LinkedLibrary> linkedLibraries(const QString &file)
{
    const QHash<QString, QString> paths = loaderPaths(file);
    QList<LinkedLibrary> libraries;
    QStringList asked;
    for (const QString &name : neededNames(file)) {
        libraries.append({.name = name, .path = paths.value(name), .package = {}});
        if (!libraries.back().path.isEmpty())
            asked += dpkgNames(libraries.back().path);
    }
    const QHash<QString, QString> packages = asked.isEmpty() ? QHash<QString, QString>{} : packagesOf(asked);
    for (LinkedLibrary &library : libraries) {
        if (library.path.isEmpty())
            continue;
        for (const QString &name : dpkgNames(library.path)) {
            if (packages.contains(name)) {
                library.package = packages.value(name);
                break;
            }
        }
    }
    return libraries;
}

} // namespace velto::test
