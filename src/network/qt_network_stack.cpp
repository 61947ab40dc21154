/*
 * Binds the network interfaces to their Qt implementations behind one exported C function. The
 * stack object holds no state: each call for a link makes a new one that the caller owns, and the
 * secret calls pass straight on to the keychain coroutines, moving their arguments along.
 */
#include "qt_http_link.h"
#include "qt_keychain_secret.h"
#include "qt_web_socket_link.h"

namespace velto::backend {

namespace {

class QtNetworkStack final : public NetworkStack
{
public:
    [[nodiscard]] std::unique_ptr<HttpLink> httpLink() const override { return std::make_unique<QtHttpLink>(); }
    [[nodiscard]] std::unique_ptr<WebSocketLink> webSocketLink(WebSocketLink::Handlers handlers) const override
    {
        return std::make_unique<QtWebSocketLink>(std::move(handlers));
    }
    [[nodiscard]] QCoro::Task<SecretRead> readSecret(QString service, QString key) const override
    {
        return readKeychainSecret(std::move(service), std::move(key));
    }
    [[nodiscard]] QCoro::Task<SecretOutcome> writeSecret(QString service, QString key, QString value) const override
    {
        return writeKeychainSecret(std::move(service), std::move(key), std::move(value));
    }
    [[nodiscard]] QCoro::Task<SecretOutcome> removeSecret(QString service, QString key) const override
    {
        return removeKeychainSecret(std::move(service), std::move(key));
    }
};

} // namespace

} // namespace velto::backend

// The library's one export, which networkStack() looks up by this name.
extern "C" __attribute__((visibility("default"))) const velto::backend::NetworkStack *velto_network_stack()
{
    // Built at the first call and shared by the later ones; the caller borrows the pointer and
    // must not delete it.
    static const velto::backend::QtNetworkStack stack;
    return &stack;
}
