#pragma once

#include <QString>

#include <QCoro/QCoroTask>

class QWidget;

namespace velto {

namespace state {
class Container;
} // namespace state

// Asks whether to block the person and, on yes, blocks them (which fetches again what a block
// changes) and says "차단했어요". Yes once blocked; no when the user declined,
// nobody is signed in, or the block failed (its message shown while the caller is still there).
[[nodiscard]] QCoro::Task<bool> confirmBlockUser(const QWidget *context, state::Container &container, QString name,
                                                 QString userId);

} // namespace velto
