#pragma once

#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// Puts the text on the system clipboard as plain text; ends once the clipboard holds it. It shows
// nothing: each caller says in its own words what was copied.
[[nodiscard]] QCoro::Task<> copyToClipboard(QString text);

} // namespace velto
