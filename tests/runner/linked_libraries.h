#pragma once

#include <QList>
#include <QString>

namespace velto::test {

// A library a program file names to be loaded with it (an ELF NEEDED entry).
struct LinkedLibrary {
    QString name;    // "libheif.so.1"
    QString path;    // where the loader finds it for this file; empty when it finds none
    QString package; // the Debian package that installed that file; empty when none did
};

// The libraries `file` itself links, not those they link in turn, as the loader resolves them.
[[nodiscard]] QList<LinkedLibrary> linkedLibraries(const QString &file);

} // namespace velto::test
