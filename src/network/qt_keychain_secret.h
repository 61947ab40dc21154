#pragma once

#include "data/backend/network_stack.h"

namespace velto::backend {

// The system keychain through QtKeychain, its plain-settings fallback off.
[[nodiscard]] QCoro::Task<SecretRead> readKeychainSecret(QString service, QString key);
[[nodiscard]] QCoro::Task<SecretOutcome> writeKeychainSecret(QString service, QString key, QString value);
[[nodiscard]] QCoro::Task<SecretOutcome> removeKeychainSecret(QString service, QString key);

} // namespace velto::backend
