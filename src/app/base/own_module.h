#pragma once

#include <QFunctionPointer>
#include <QString>

namespace velto {

// The entry `symbol` of the module `fileName` that lies beside the file holding this program's
// code: the application library, or the executable of a test or benchmark. The module is never
// unloaded, as its objects live as long as the program. Null, with the loader's reason in
// `error`, when the module or its entry cannot be found.
[[nodiscard]] QFunctionPointer ownModuleEntry(const QString &fileName, const char *symbol, QString &error);

} // namespace velto
