#include "own_module.h"

#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The folder of the file this code was linked into, named by its start path, or by /proc when
// that path was relative.
QString ownFolder()
{
    static const char marker = 0;
    Dl_info info{};
    if (dladdr(&marker, &info) != 0 && info.dli_fname != nullptr && info.dli_fname[0] == '/')
        return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    return QFileInfo(QFileInfo(u"/proc/self/exe"_s).canonicalFilePath()).absolutePath();
}

} // namespace

QFunctionPointer ownModuleEntry(const QString &fileName, const char *symbol, QString &error)
{
    QLibrary library(ownFolder() + u'/' + fileName);
    const QFunctionPointer entry = library.resolve(symbol);
    if (entry == nullptr)
        error = library.errorString();
    return entry;
}

} // namespace velto
