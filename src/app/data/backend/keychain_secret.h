#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto::backend {

// One secret in the system keychain. Without a secret service (no D-Bus session, as in CI)
// every call answers `unavailable` at once; the plain-settings fallback of the keychain
// library stays off, so a secret never lands in a readable settings file.
class KeychainSecret
{
public:
    enum class Outcome { done, absent, unavailable };

    struct Read {
        Outcome outcome = Outcome::unavailable;
        QString value;
    };

    KeychainSecret(QString service, QString key) : m_service(std::move(service)), m_key(std::move(key)) {}

    [[nodiscard]] QCoro::Task<Read> read() const;
    [[nodiscard]] QCoro::Task<Outcome> write(QString value) const;
    [[nodiscard]] QCoro::Task<Outcome> remove() const;

private:
    QString m_service;
    QString m_key;
};

} // namespace velto::backend
