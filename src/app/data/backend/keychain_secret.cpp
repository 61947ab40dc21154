#include "keychain_secret.h"

#include <QtDebug>

#include <stdexcept>

namespace velto::backend {

namespace {

// The library that holds the keychain; none, with a warning, when it cannot be loaded: the secret
// is then as unavailable as without a secret service.
const NetworkStack *keychainStack()
{
    try {
        return &networkStack();
    } catch (const std::runtime_error &failure) {
        qWarning("velto: the keychain is unavailable (%s)", failure.what());
        return nullptr;
    }
}

} // namespace

QCoro::Task<KeychainSecret::Read> KeychainSecret::read() const
{
    const NetworkStack *stack = keychainStack();
    if (stack == nullptr)
        co_return Read{};
    Read read = co_await stack->readSecret(m_service, m_key);
    co_return read;
}

QCoro::Task<KeychainSecret::Outcome> KeychainSecret::write(QString value) const
{
    const NetworkStack *stack = keychainStack();
    if (stack == nullptr)
        co_return Outcome::unavailable;
    const Outcome outcome = co_await stack->writeSecret(m_service, m_key, std::move(value));
    co_return outcome;
}

QCoro::Task<KeychainSecret::Outcome> KeychainSecret::remove() const
{
    const NetworkStack *stack = keychainStack();
    if (stack == nullptr)
        co_return Outcome::unavailable;
    const Outcome outcome = co_await stack->removeSecret(m_service, m_key);
    co_return outcome;
}

} // namespace velto::backend
