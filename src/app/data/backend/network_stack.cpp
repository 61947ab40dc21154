#include "network_stack.h"

#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

namespace {

using StackEntry = const NetworkStack *(*)();

// The folder of the file this code was linked into: the application library, or the executable of
// a test or benchmark (named by its start path, or by /proc when that path was relative).
QString ownFolder()
{
    static const char marker = 0;
    Dl_info info{};
    if (dladdr(&marker, &info) != 0 && info.dli_fname != nullptr && info.dli_fname[0] == '/')
        return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    return QFileInfo(QFileInfo(u"/proc/self/exe"_s).canonicalFilePath()).absolutePath();
}

const NetworkStack &loadStack()
{
    // Never unloaded: the stack's objects live as long as the program.
    QLibrary library(ownFolder() + QStringLiteral("/" VELTO_NETWORK_LIBRARY));
    const auto entry = reinterpret_cast<StackEntry>(library.resolve("velto_network_stack"));
    if (entry == nullptr)
        throw std::runtime_error("The network library cannot be loaded: " + library.errorString().toStdString());
    return *entry();
}

} // namespace

const NetworkStack &networkStack()
{
    static const NetworkStack &stack = loadStack();
    return stack;
}

} // namespace velto::backend
