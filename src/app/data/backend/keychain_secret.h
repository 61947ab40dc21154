#pragma once

#include "network_stack.h"

#include <QString>

#include <QCoro/QCoroTask>

namespace velto::backend {

// One secret in the system keychain. Without a secret service (no D-Bus session, as in CI)
// every call answers `unavailable` at once; the plain-settings fallback of the keychain
// library stays off, so a secret never lands in a readable settings file. The keychain library
// is loaded with the network library, on the first call.
class KeychainSecret
{
public:
    using Outcome = SecretOutcome;
    using Read = SecretRead;

    KeychainSecret(QString service, QString key) : m_service(std::move(service)), m_key(std::move(key)) {}

    [[nodiscard]] QCoro::Task<Read> read() const;
    [[nodiscard]] QCoro::Task<Outcome> write(QString value) const;
    [[nodiscard]] QCoro::Task<Outcome> remove() const;

private:
    QString m_service;
    QString m_key;
};

} // namespace velto::backend
