#pragma once

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

// Asks whether to copy `count` items kept on this device into the account (key "import-dialog"):
// true for "옮기기", false for "나중에", none when dismissed.
[[nodiscard]] QCoro::Task<std::optional<bool>> showImportDialog(const QWidget *context, int count);

// Copies the device's data into the signed-in account and says how it went in the message bar of
// `context`'s window, behind the message showing. A failure becomes a message too, never an escape.
[[nodiscard]] QCoro::Task<> runImport(const QWidget *context, state::Container &container);

} // namespace velto
